/*
 * Keeps one program-wide pointer to the decoder in use, at first the headless one.
 */
#include "engine/backends/PictureDecoder.h"

#include "engine/backends/headless/HeadlessPictureDecoder.h"

namespace engine {

namespace {

const HeadlessPictureDecoder headlessDecoder;
const PictureDecoder* installed = &headlessDecoder;

}  // namespace

const PictureDecoder& PictureDecoder::current() { return *installed; }

// The decoder must outlive its installation; pass null before destroying it.
void PictureDecoder::install(const PictureDecoder* decoder) { installed = decoder ? decoder : &headlessDecoder; }

}  // namespace engine
