// How an image lies in a card's frame. Makes no call of the vendor's.
#ifndef AJA_FRAME_LAYOUT_H
#define AJA_FRAME_LAYOUT_H

#include <cstddef>

class QV_XIImage;

// A frame of `lines` lines of `lineBytes` bytes, each showing `pixels`
// pixels: 8-bit ARGB (blue, green, red, alpha in memory) or 8-bit YCbCr.
struct AJA_FrameLayout {
    bool argb;
    std::size_t lines;
    std::size_t pixels;
    std::size_t lineBytes;

    std::size_t Bytes() const { return lines * lineBytes; }
};

// True for an image whose memory already is the frame.
bool AJA_HasFrameLayout(QV_XIImage& image, const AJA_FrameLayout& layout);

// Writes every byte of the frame: the image from the top left corner, as far
// as it fits and its rows hold pixels, and black everywhere else. No image,
// or one without memory, gives a black frame.
void AJA_LayOutFrame(QV_XIImage* image, const AJA_FrameLayout& layout,
                     unsigned char* frame);

#endif
