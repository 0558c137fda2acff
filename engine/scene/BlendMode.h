#pragma once

namespace engine {

// How a picture is laid over what is already drawn. Alpha: the picture's
// colour weighted by its alpha (source factor alpha, destination one minus
// alpha). Premultiplied: for pictures whose colours already carry their alpha
// (source factor one, destination one minus alpha).
enum class BlendMode { Alpha, Premultiplied };

}  // namespace engine
