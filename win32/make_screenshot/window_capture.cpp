/*
 * Captures a window as the screen shows it, frame included, and writes it to a PNG file.
 * CopyScreen copies the window's screen rectangle into a 24-bit top-down DIB section and returns
 * the bitmap together with a pointer to its bits. WritePng then passes those rows to the imaging
 * component's PNG encoder. COM must already be initialised on the thread.
 */
#include "window_capture.h"

#include <wincodec.h>

#include "win32/handles.h"

namespace hohmodar::win32 {
namespace {

// pixels points into the memory of bitmap's DIB section, so it stays valid only while bitmap
// lives. An empty Capture has null pixels, and CaptureWindowToPng treats that as failure.
struct Capture {
    GdiObject<HBITMAP> bitmap;
    const BYTE* pixels = nullptr;
    int width = 0;
    int height = 0;
    UINT stride = 0;
};

// The screen's pixels under the rectangle, top row first, three bytes a pixel in the order WIC calls
// BGR, each row padded to four bytes as GDI pads it.
Capture CopyScreen(const RECT& rect)
{
    Capture capture;
    capture.width = rect.right - rect.left;
    capture.height = rect.bottom - rect.top;
    if (capture.width <= 0 || capture.height <= 0)
        return {};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = capture.width;
    // A negative height makes the DIB top-down, so the first row in memory is the top of the
    // window.
    info.bmiHeader.biHeight = -capture.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    capture.bitmap = GdiObject<HBITMAP>(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!capture.bitmap)
        return {};
    capture.pixels = static_cast<const BYTE*>(bits);
    // Rows are padded to a multiple of four bytes: a width of 101 gives 303 bytes, rounded up to
    // 304.
    capture.stride = (static_cast<UINT>(capture.width) * 3 + 3) & ~3u;
    // The declaration order matters: locals are destroyed in reverse, so the bitmap is selected
    // out before the memory DC is deleted, and it is deleted only after that.
    const WindowDc screen(nullptr);
    const MemoryDc memory(screen.Get());
    const Selection selected(memory.Get(), capture.bitmap.Get());
    if (!BitBlt(memory.Get(), 0, 0, capture.width, capture.height, screen.Get(), rect.left, rect.top, SRCCOPY))
        return {};
    // Makes sure the copy has finished before the bits are read directly through pixels.
    GdiFlush();
    return capture;
}

bool WritePng(const Capture& capture, const std::filesystem::path& file)
{
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    // The chain stops at the first failing step. The ComPtrs release whatever was made, in reverse
    // order, when the function returns.
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                factory.OutVoid())) ||
        FAILED(factory->CreateStream(stream.Out())) ||
        FAILED(stream->InitializeFromFilename(file.c_str(), GENERIC_WRITE)) ||
        FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Out())) ||
        FAILED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) ||
        FAILED(encoder->CreateNewFrame(frame.Out(), options.Out())) || FAILED(frame->Initialize(options.Get())) ||
        FAILED(frame->SetSize(static_cast<UINT>(capture.width), static_cast<UINT>(capture.height))))
        return false;
    // The encoder answers with the format it will write; only the one asked for fits the pixels.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    if (FAILED(frame->SetPixelFormat(&format)) || format != GUID_WICPixelFormat24bppBGR)
        return false;
    // The buffer size is stride times rows, for example 304 × 50 = 15200 bytes. The frame must be
    // committed before the encoder.
    return SUCCEEDED(frame->WritePixels(static_cast<UINT>(capture.height), capture.stride,
                                        capture.stride * static_cast<UINT>(capture.height),
                                        const_cast<BYTE*>(capture.pixels))) &&
           SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

} // namespace

bool CaptureWindowToPng(HWND window, const std::filesystem::path& file)
{
    RECT rect{};
    // The window rectangle is in screen coordinates and includes the frame and the title bar.
    if (!GetWindowRect(window, &rect))
        return false;
    const Capture capture = CopyScreen(rect);
    return capture.pixels != nullptr && WritePng(capture, file);
}

} // namespace hohmodar::win32
