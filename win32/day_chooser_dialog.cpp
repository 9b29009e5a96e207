/*
 * Shows the system's month calendar in a modal dialog, limited to the program's years and opened
 * on the given day, with Yes and Cancel beneath it. Build creates and sizes the calendar and then
 * fits the dialog around it. The calendar's window procedure is replaced by CalendarProcedure,
 * which finds the dialog through a window property. Accept copies the selection into chosen_ only
 * when the dialog ends with OK.
 */
#include "win32/day_chooser_dialog.h"

#include <algorithm>

#include <commctrl.h>

#include "forms/day_chooser_form.h"
#include "win32/common_controls.h"
#include "win32/modal_dialog.h"

namespace hohmodar::win32 {
namespace {

constexpr int kCalendarId = 100;
// The control counts its days from 1601, the system's first year.
constexpr int kFirstSystemYear = 1601;

// Only the date fields are set; the day of the week and the time stay zero.
SYSTEMTIME ToSystemTime(const Date& day)
{
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(day.year);
    time.wMonth = static_cast<WORD>(day.month);
    time.wDay = static_cast<WORD>(day.day);
    return time;
}

class DayChooserDialog : public ModalDialog {
public:
    explicit DayChooserDialog(const Date& today) : ModalDialog(forms::DayChooserForm()), chosen_(today) {}
    const Date& Chosen() const { return chosen_; }

private:
    void Build() override
    {
        const Scale scale = Scaled();
        const int margin = scale(kMargin);
        LoadCommonControls();
        // Created with no size at first; its real size comes after it exists and has its font.
        calendar_ = AddControl(MONTHCAL_CLASSW, L"", WS_TABSTOP | WS_BORDER, RECT{margin, margin, margin, margin},
                               kCalendarId);
        // Weeks begin on the day the program's weeks begin on: the control counts from Monday as 0.
        SendMessageW(calendar_, MCM_SETFIRSTDAYOFWEEK, 0, forms::kFirstDayOfWeek - 1);
        // The lower bound is clipped so the range never begins before the year the control counts
        // from.
        SYSTEMTIME range[2] = {ToSystemTime({std::max(forms::kFirstYear, kFirstSystemYear), 1, 1}),
                               ToSystemTime({forms::kLastYear, 12, 31})};
        SendMessageW(calendar_, MCM_SETRANGE, GDTR_MIN | GDTR_MAX, reinterpret_cast<LPARAM>(range));
        SYSTEMTIME today = ToSystemTime(chosen_);
        SendMessageW(calendar_, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&today));

        RECT needed{};
        SendMessageW(calendar_, MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&needed));
        // The width never goes below two buttons and their gap, so the buttons set under the
        // calendar always fit inside it.
        const int calendarWidth = std::max<int>(needed.right - needed.left, scale(2 * kButtonWidth + kGap));
        const int calendarHeight = needed.bottom - needed.top;
        SetWindowPos(calendar_, nullptr, margin, margin, calendarWidth, calendarHeight, SWP_NOZORDER | SWP_NOACTIVATE);
        // A double click on a day chooses it, as "Да" does.
        // The class takes double clicks only where its style says so.
        SetClassLongPtrW(calendar_, GCL_STYLE, static_cast<LONG_PTR>(GetClassLongPtrW(calendar_, GCL_STYLE) | CS_DBLCLKS));
        // The property must be set before the procedure is swapped, because CalendarProcedure
        // reads it on every message; the swap returns the old procedure, which is kept for
        // forwarding.
        SetPropW(calendar_, kDialogProperty, this);
        calendarProcedure_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            calendar_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DayChooserDialog::CalendarProcedure)));

        const int buttonsTop = margin + calendarHeight + scale(kMargin);
        AddYesCancel(margin + calendarWidth, buttonsTop);
        SetClientSize(calendarWidth + 2 * margin, buttonsTop + scale(kButtonHeight) + margin);
    }

    void Accept() override
    {
        SYSTEMTIME chosen{};
        // A zero answer means no selection, and chosen_ then keeps the day it was opened on.
        if (SendMessageW(calendar_, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&chosen)) != 0)
            chosen_ = {chosen.wYear, chosen.wMonth, chosen.wDay};
    }

    static LRESULT CALLBACK CalendarProcedure(HWND calendar, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = static_cast<DayChooserDialog*>(GetPropW(calendar, kDialogProperty));
        // The control handles the message first, so a double click has already selected its day
        // when the dialog is told to close. The property is removed only after the original has
        // handled WM_NCDESTROY.
        const LRESULT result = CallWindowProcW(self->calendarProcedure_, calendar, message, wParam, lParam);
        if (message == WM_NCDESTROY)
            RemovePropW(calendar, kDialogProperty);
        if (message == WM_LBUTTONDBLCLK) {
            MCHITTESTINFO hit{};
            hit.cbSize = sizeof hit;
            hit.pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            SendMessageW(calendar, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
            // Every bit of MCHT_CALENDARDATE must be present, so a hit carrying only part of them
            // does not choose. IDOK is posted rather than sent, so Accept reads the selection
            // after this message has finished.
            if ((hit.uHit & MCHT_CALENDARDATE) == MCHT_CALENDARDATE)
                PostMessageW(self->Dialog(), WM_COMMAND, IDOK, 0);
        }
        return result;
    }

    static constexpr const wchar_t* kDialogProperty = L"HohmodarDayChooser";
    Date chosen_;
    HWND calendar_ = nullptr;
    WNDPROC calendarProcedure_ = nullptr;
};

} // namespace

std::optional<Date> AskDay(HWND owner, const Date& today)
{
    DayChooserDialog dialog(today);
    if (dialog.Run(owner))
        return dialog.Chosen();
    return std::nullopt;
}

} // namespace hohmodar::win32
