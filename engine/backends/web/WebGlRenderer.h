#pragma once

#include <vector>

#include "engine/scene/Renderer.h"
#include "engine/backends/DrawListPainter.h"
#include "engine/backends/StretchViewport.h"
#include "engine/backends/web/WebGlTextCache.h"
#include "engine/backends/web/WebGlTextureCache.h"
#include "engine/scene/BlendMode.h"
#include "engine/scene/DrawCommand.h"

namespace engine {

class StbFontCache;

// Draws a frame's draw list with WebGL: the 800 x 480 design screen
// stretched over the whole drawing buffer on each axis, on black, in the
// list's order. Consecutive quads of one texture and one blending go out in
// one draw call. Blending is the desktop's: straight alpha, or for
// premultiplied pictures source one and the colours scaled by opacity.
class WebGlRenderer : public Renderer, private DrawListPainter {
public:
    // Needs a current WebGL context.
    explicit WebGlRenderer(StbFontCache& fonts);
    ~WebGlRenderer() override;
    WebGlRenderer(const WebGlRenderer&) = delete;
    WebGlRenderer& operator=(const WebGlRenderer&) = delete;

    // False when the shaders did not build; nothing is drawn then.
    bool isReady() const { return program_ != 0; }
    void setDrawingBufferSize(int width, int height);

    void render(const DrawList& drawList) override;

private:
    struct Batch {
        unsigned int texture = 0;
        BlendMode blend = BlendMode::Alpha;
    };

    void drawPicture(const DrawCommand& command) override;
    void drawText(const DrawCommand& command) override;
    void drawFade(const DrawCommand& command) override;
    // A quad whose corners are bottom-left, bottom-right, top-right,
    // top-left, each with its texture coordinate from 0 to 1.
    void addQuad(const Batch& batch, const Vec2 corners[4], const Vec2 texture[4], const float rgba[4]);
    void flush();
    void buildProgram();

    WebGlTextureCache textures_;
    WebGlTextCache texts_;
    StretchViewport viewport_;
    int bufferWidth_ = 0;
    int bufferHeight_ = 0;
    unsigned int program_ = 0;
    unsigned int vertexBuffer_ = 0;
    unsigned int indexBuffer_ = 0;
    unsigned int white_ = 0;
    int designSizeUniform_ = -1;
    Batch batch_;
    std::vector<float> vertices_;
};

}  // namespace engine
