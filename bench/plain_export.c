/* The peer of "hohmodar-cli export-sql" in bench/peers: the same statements, written the plain way,
 * with one table of what each byte becomes and stdio.
 *
 *   plain_export ANECS2_DAT STATEMENT_FILE
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define STATEMENTS 15694 /* the numbers 0 ... 15693, as the export writes them */

/* sql_byte gives the text written for each input byte; single holds one-character strings, whose
   second byte stays zero from static initialisation, so a kept byte points at itself. */
static const char *sql_byte[256];
static char single[256][2];

/* Kept as they are: printable ASCII, and the Windows-1251 letters and signs a web page shows. */
static int kept(int byte)
{
    return (byte >= 0x20 && byte <= 0x7E) || byte == 0xA8 || byte == 0xAB || byte == 0xB8 || byte == 0xB9 ||
           byte == 0xBB || byte >= 0xC0;
}

/* The three overrides come after the loop so they replace what kept chose: 0x01 becomes a break
   tag, a single quote is written as a double quote so it cannot end the SQL string, and a
   backslash is doubled. */
static void make_table(void)
{
    for (int byte = 0; byte < 256; ++byte) {
        single[byte][0] = (char)byte;
        sql_byte[byte] = kept(byte) ? single[byte] : "?";
    }
    sql_byte[0x01] = "<br />";
    sql_byte['\''] = "\"";
    sql_byte['\\'] = "\\\\";
}

/* The number whose plain decimal text (no sign, no leading zero) the name is, or -1. */
static long plain_number(const char *name, size_t length)
{
    /* Empty names and leading zeros are rejected, so "07" never lands on the slot of "7"; a lone
       "0" passes because length is 1. */
    if (length == 0 || (length > 1 && name[0] == '0'))
        return -1;
    long number = 0;
    for (size_t i = 0; i < length; ++i) {
        if (name[i] < '0' || name[i] > '9')
            return -1;
        number = number * 10 + (name[i] - '0');
        /* Checking inside the loop stops at the first value out of range, so "15694" gives -1 and
           a long run of digits cannot overflow the long. */
        if (number >= STATEMENTS)
            return -1;
    }
    return number;
}

/* Returns a malloc'd buffer the caller frees, or NULL on any open, seek or read failure. */
static char *read_whole(const char *path, size_t *size)
{
    FILE *in = fopen(path, "rb");
    if (!in)
        return NULL;
    char *bytes = NULL;
    long length = -1;
    if (fseek(in, 0, SEEK_END) == 0 && (length = ftell(in)) >= 0 && fseek(in, 0, SEEK_SET) == 0) {
        bytes = malloc((size_t)length + 1);
        if (bytes && fread(bytes, 1, (size_t)length, in) != (size_t)length) {
            free(bytes);
            bytes = NULL;
        }
    }
    fclose(in);
    if (bytes) {
        /* The size ends at the first NUL: a 100-byte file with a NUL at offset 40 reports 40, so
           later bytes are never parsed. */
        const char *nul = memchr(bytes, '\0', (size_t)length);
        *size = nul ? (size_t)(nul - bytes) : (size_t)length;
    }
    return bytes;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: plain_export ANECS2_DAT STATEMENT_FILE\n");
        return 2;
    }
    size_t size = 0;
    char *text = read_whole(argv[1], &size);
    if (!text) {
        fprintf(stderr, "plain_export: cannot read %s\n", argv[1]);
        return 1;
    }

    /* Static, so every entry starts as NULL with length 0; a number missing from the file still
       gets a statement, with an empty value. */
    static const char *value[STATEMENTS];
    static size_t value_length[STATEMENTS];
    const char *end = text + size;
    /* A line ends at CR, LF or CR LF; a line without '=' or with a name that is not a plain number
       is ignored. */
    for (const char *line = text; line < end;) {
        const char *stop = line;
        while (stop < end && *stop != '\r' && *stop != '\n')
            ++stop;
        const char *equals = memchr(line, '=', (size_t)(stop - line));
        if (equals) {
            const long n = plain_number(line, (size_t)(equals - line));
            /* Only the first line for a number is kept; later duplicates are skipped. */
            if (n >= 0 && !value[n]) {
                value[n] = equals + 1;
                value_length[n] = (size_t)(stop - equals - 1);
            }
        }
        /* Steps over the LF after a CR, so CR LF counts as one line end rather than leaving an
           empty line between. */
        if (stop < end && *stop == '\r' && stop + 1 < end && stop[1] == '\n')
            ++stop;
        line = stop + 1;
    }

    make_table();
    FILE *out = fopen(argv[2], "wb");
    if (!out) {
        fprintf(stderr, "plain_export: cannot write %s\n", argv[2]);
        return 1;
    }
    /* Statements go out in number order, 0 to 15693, whatever order the lines had in the file. */
    for (long n = 0; n < STATEMENTS; ++n) {
        fputs("INSERT INTO nuke_quarmelanecdot00 VALUES (NULL, '", out);
        for (size_t i = 0; i < value_length[n]; ++i)
            for (const char *s = sql_byte[(unsigned char)value[n][i]]; *s; ++s)
                putc(*s, out);
        fputs("');\r\n", out);
    }
    /* fclose flushes the buffered output, so a failed write shows up here. */
    if (fclose(out) != 0) {
        fprintf(stderr, "plain_export: cannot write %s\n", argv[2]);
        return 1;
    }
    free(text);
    return 0;
}
