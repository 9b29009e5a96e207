/*
 * Loads pictures built into the executable as RCDATA resources, decodes them through WIC into
 * top-down 32-bit DIB sections with premultiplied alpha, cuts single cells out of glyph strips,
 * and draws them. LoadPicture finds the bytes with Resource and the shared factory with Factory,
 * and Decode converts the first frame straight into the memory of a section from NewPicture.
 * GlyphCell reads a picture's pixels back through PixelsOf and writes a new, non-opaque picture.
 * DrawPicture chooses a plain stretch for opaque pictures and alpha blending for the rest. Any
 * failure gives an empty Picture.
 */
#include "win32/pictures.h"

#include <cstdint>
#include <cstring>

#include <wincodec.h>

#include "win32/text.h"

namespace hohmodar::win32 {
namespace {

// A view of the module's resource memory, not a copy; both members stay empty when the resource is
// not found.
struct Bytes {
    const BYTE* data = nullptr;
    DWORD size = 0;
};

Bytes Resource(const std::string& name)
{
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(module, FormText(name).c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (found == nullptr)
        return {};
    const HGLOBAL loaded = LoadResource(module, found);
    // Resource memory stays mapped as long as the module is loaded, so the pointer outlives this
    // call.
    return {static_cast<const BYTE*>(LockResource(loaded)), SizeofResource(module, found)};
}

// A top-down 32-bit bitmap with its pixels where the caller can write them.
Picture NewPicture(int width, int height, std::uint32_t** pixels)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows top-down, so row y begins at pixels + y * width; this is
    // the order that CopyPixels writes and that GlyphCell indexes.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    Picture picture;
    picture.bitmap = GdiObject<HBITMAP>(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!picture.bitmap)
        return {};
    picture.width = width;
    picture.height = height;
    *pixels = static_cast<std::uint32_t*>(bits);
    return picture;
}

const std::uint32_t* PixelsOf(const Picture& picture)
{
    DIBSECTION section{};
    // Only a DIB section fills the whole DIBSECTION; any other bitmap gives a smaller count and no
    // pixels.
    if (GetObjectW(picture.bitmap.Get(), sizeof section, &section) != sizeof section)
        return nullptr;
    return static_cast<const std::uint32_t*>(section.dsBm.bmBits);
}

// One imaging factory for every picture of the run, since making one takes longer than decoding an
// icon. It is never released: the process's end, after COM's, frees it.
IWICImagingFactory* Factory()
{
    static IWICImagingFactory* factory = nullptr;
    // Made on first use; if creation fails, for example before COM has begun, the pointer stays
    // null and the next call tries again.
    if (factory == nullptr &&
        FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void**>(&factory))))
        factory = nullptr;
    return factory;
}

Picture Decode(const Bytes& bytes, IWICImagingFactory* factory)
{
    if (factory == nullptr || bytes.data == nullptr || bytes.size == 0)
        return {};
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    UINT width = 0;
    UINT height = 0;
    // Each step runs only if the ones before it succeeded. Only frame 0 is read, and it is
    // converted to premultiplied BGRA, the form that alpha blending with AC_SRC_ALPHA expects.
    if (FAILED(factory->CreateStream(stream.Out())) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data), bytes.size)) ||
        FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.Out())) ||
        FAILED(decoder->GetFrame(0, frame.Out())) || FAILED(factory->CreateFormatConverter(converter.Out())) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0)
        return {};
    std::uint32_t* pixels = nullptr;
    Picture picture = NewPicture(static_cast<int>(width), static_cast<int>(height), &pixels);
    // Rows are packed at 4 bytes per pixel: a 16 x 16 icon has a stride of 64 and takes 1024
    // bytes.
    if (!picture || FAILED(converter->CopyPixels(nullptr, width * 4, width * height * 4, reinterpret_cast<BYTE*>(pixels))))
        return {};
    // Stops at the first pixel whose alpha is below 0xFF; only fully opaque pictures take the
    // StretchBlt path.
    for (UINT i = 0; i < width * height && picture.opaque; ++i)
        picture.opaque = (pixels[i] >> 24) == 0xFF;
    return picture;
}

} // namespace

Picture LoadPicture(const std::string& assetName)
{
    return Decode(Resource(assetName), Factory());
}

Picture GlyphCell(const Picture& glyph, int numGlyphs, int cell)
{
    const std::uint32_t* source = glyph ? PixelsOf(glyph) : nullptr;
    if (source == nullptr || numGlyphs < 1 || cell < 0 || cell >= numGlyphs)
        return {};
    // Integer division: a 64-pixel strip of 4 glyphs gives cells 16 wide, with cell 2 starting at
    // x = 32; leftover columns are dropped.
    const int width = glyph.width / numGlyphs;
    std::uint32_t* pixels = nullptr;
    Picture picture = NewPicture(width, glyph.height, &pixels);
    if (!picture)
        return {};
    // Row height - 1, column 0 is the bottom left pixel in a top-down bitmap; the alpha byte is
    // masked off so that only the colour is compared.
    const std::uint32_t transparent = source[static_cast<std::size_t>(glyph.height - 1) * glyph.width] & 0x00FFFFFF;
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = source[static_cast<std::size_t>(y) * glyph.width + cell * width + x];
            // Matching pixels become 0, fully transparent in premultiplied form; all other pixels
            // are copied unchanged.
            pixels[static_cast<std::size_t>(y) * width + x] = (pixel & 0x00FFFFFF) == transparent ? 0 : pixel;
        }
    // Forces DrawPicture to blend, since the cell now has transparent pixels.
    picture.opaque = false;
    return picture;
}

void DrawPicture(HDC dc, const Picture& picture, const RECT& where)
{
    const int width = where.right - where.left;
    const int height = where.bottom - where.top;
    if (!picture || width <= 0 || height <= 0)
        return;
    MemoryDc source(dc);
    Selection selected(source.Get(), picture.bitmap.Get());
    if (picture.opaque) {
        // HALFTONE gives smooth scaling, and the brush origin must be reset after choosing it.
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, where.left, where.top, width, height, source.Get(), 0, 0, picture.width, picture.height, SRCCOPY);
        return;
    }
    // A constant alpha of 255 together with AC_SRC_ALPHA blends by each pixel's own premultiplied
    // alpha.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, where.left, where.top, width, height, source.Get(), 0, 0, picture.width, picture.height, blend);
}

} // namespace hohmodar::win32
