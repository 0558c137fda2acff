/*
 * Turns draw commands into textured quads, gathered in vertices_ and sent to WebGL in batches. The
 * constructor builds the one shader program, a fixed index buffer and a white pixel; without the
 * program render() does nothing. In a frame, render() sets the GL state, the inherited paint()
 * comes back through drawPicture, drawText and drawFade, and these pass their quads to addQuad,
 * which flushes when the texture or the blending changes. Quads keep their order, since later ones
 * blend over earlier ones. The GL context has to be current throughout, the destructor included.
 */
#include "engine/backends/web/WebGlRenderer.h"

#include <GLES2/gl2.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

const Size kDesignSize(800, 480);
// x, y in design units; u, v; red, green, blue, alpha.
constexpr int kFloatsPerVertex = 8;
constexpr int kVerticesPerQuad = 4;
constexpr int kIndicesPerQuad = 6;
// 16-bit indices reach this many quads in one call.
constexpr int kQuadsPerCall = 16384;
constexpr GLuint kPositionSlot = 0;
constexpr GLuint kTexelSlot = 1;
constexpr GLuint kColorSlot = 2;

// Design (0, 0) lands on (-1, -1), the bottom left, (400, 240) on the middle and (800, 480) on (1,
// 1). y grows upwards in both, so nothing is flipped.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 color;
uniform vec2 designSize;
varying vec2 vTexel;
varying vec4 vColor;
void main() {
    vTexel = texel;
    vColor = color;
    gl_Position = vec4(position / designSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 vTexel;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(picture, vTexel) * vColor;
}
)";

// Gives 0 on failure, after logging up to 511 characters of the compiler's message.
GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log::error(std::string("WebGL shader does not compile: ") + log);
    glDeleteShader(shader);
    return 0;
}

float channel(unsigned char value) { return static_cast<float>(value) / 255.0f; }

}  // namespace

WebGlRenderer::WebGlRenderer(StbFontCache& fonts)
    : texts_(fonts), viewport_(kDesignSize, static_cast<int>(kDesignSize.width), static_cast<int>(kDesignSize.height)) {
    buildProgram();
    // The handles left at 0 tell the destructor there is nothing to delete.
    if (!program_) return;
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    std::vector<unsigned short> indices;
    indices.reserve(static_cast<std::size_t>(kQuadsPerCall) * kIndicesPerQuad);
    for (int quad = 0; quad < kQuadsPerCall; ++quad) {
        // Quad 1 gets 4, 5, 6, 4, 6, 7: two triangles sharing a diagonal. The last quad, 16383,
        // starts at 65532 and ends at 65535, the largest 16-bit value, so one more quad would wrap
        // round to the first vertices.
        const auto first = static_cast<unsigned short>(quad * kVerticesPerQuad);
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<unsigned short>(first + corner));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned short)),
                 indices.data(), GL_STATIC_DRAW);
    // The shader multiplies the texture by the colour, so with a white pixel a plain coloured quad
    // needs no program of its own.
    const unsigned char whitePixel[4] = {255, 255, 255, 255};
    white_ = WebGlTextureCache::upload(whitePixel, 1, 1);
}

WebGlRenderer::~WebGlRenderer() {
    if (white_) glDeleteTextures(1, &white_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    if (program_) glDeleteProgram(program_);
}

void WebGlRenderer::buildProgram() {
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vertex || !fragment) return;
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Slots take effect at linking, so they are bound before it.
    glBindAttribLocation(program, kPositionSlot, "position");
    glBindAttribLocation(program, kTexelSlot, "texel");
    glBindAttribLocation(program, kColorSlot, "color");
    glLinkProgram(program);
    // The program keeps the attached shaders alive; they go when it is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Log::error("WebGL program does not link");
        glDeleteProgram(program);
        return;
    }
    program_ = program;
    designSizeUniform_ = glGetUniformLocation(program_, "designSize");
}

// Until the first call the GL viewport is 0 x 0 and no quad shows.
void WebGlRenderer::setDrawingBufferSize(int width, int height) {
    bufferWidth_ = width;
    bufferHeight_ = height;
    viewport_ = StretchViewport(kDesignSize, width, height);
}

void WebGlRenderer::render(const DrawList& drawList) {
    if (!program_) return;
    glViewport(0, 0, bufferWidth_, bufferHeight_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glUniform2f(designSizeUniform_, kDesignSize.width, kDesignSize.height);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(kPositionSlot);
    glEnableVertexAttribArray(kTexelSlot);
    glEnableVertexAttribArray(kColorSlot);
    // A vertex is 32 bytes: position at 0, texture coordinate at 8, colour at 16. The pointers
    // refer to the vertex buffer bound above, which flush() refills, so they hold for the whole
    // frame.
    glVertexAttribPointer(kPositionSlot, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
    glVertexAttribPointer(kTexelSlot, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glVertexAttribPointer(kColorSlot, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    paint(drawList);
    // Sends the last batch, which no later quad would push out. It comes before endFrame() because
    // a batch holds just the texture's name.
    flush();
    texts_.endFrame();
}

void WebGlRenderer::drawPicture(const DrawCommand& command) {
    const WebGlTextureCache::Picture* picture = textures_.find(command.texture);
    // A picture that did not load is left out; the size test also keeps the divisions below from
    // dividing by zero.
    if (!picture || picture->width <= 0 || picture->height <= 0) return;
    DrawCommand::Vertex corners[4];
    command.getVertices(corners);
    Vec2 positions[4];
    Vec2 texels[4];
    for (int i = 0; i < 4; ++i) {
        positions[i] = corners[i].position;
        texels[i] = Vec2(corners[i].texel.x / static_cast<float>(picture->width),
                         corners[i].texel.y / static_cast<float>(picture->height));
    }
    const float opacity = channel(command.opacity);
    // A premultiplied picture's colours carry its alpha, so opacity scales
    // them too.
    const float colourScale = command.blend == BlendMode::Premultiplied ? opacity : 1.0f;
    // White at opacity 51 gives 0.2 in all four channels for a premultiplied picture, but 1, 1, 1,
    // 0.2 for a straight one, whose colour the blending multiplies by alpha.
    const float rgba[4] = {channel(command.color.r) * colourScale, channel(command.color.g) * colourScale,
                           channel(command.color.b) * colourScale, opacity};
    addQuad(Batch{picture->texture, command.blend}, positions, texels, rgba);
}

// Text is rasterised at the screen's own vertical density so it stays sharp
// on a big or high-density screen; the stretch on x is left to the quad.
void WebGlRenderer::drawText(const DrawCommand& command) {
    // A 960-pixel-high buffer has 2 pixels to a design unit, so after a resize the text is asked
    // for at another scale.
    const WebGlTextCache::Block* block = texts_.find(command, viewport_.getScaleY());
    if (!block) return;
    const Rect placed = block->screenRect(command);
    const Vec2 positions[4] = {{placed.getMinX(), placed.getMinY()}, {placed.getMaxX(), placed.getMinY()},
                               {placed.getMaxX(), placed.getMaxY()}, {placed.getMinX(), placed.getMaxY()}};
    // The bitmap's top row is uploaded first and sits at v = 0, so the bottom corners take v = 1.
    const Vec2 texels[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const float rgba[4] = {channel(command.color.r), channel(command.color.g), channel(command.color.b),
                           channel(command.opacity)};
    addQuad(Batch{block->texture, BlendMode::Alpha}, positions, texels, rgba);
}

void WebGlRenderer::drawFade(const DrawCommand& command) {
    const Rect area = command.getScreenRect();
    const Vec2 positions[4] = {{area.getMinX(), area.getMinY()}, {area.getMaxX(), area.getMinY()},
                               {area.getMaxX(), area.getMaxY()}, {area.getMinX(), area.getMaxY()}};
    const Vec2 texels[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const float rgba[4] = {channel(command.color.r), channel(command.color.g), channel(command.color.b),
                           channel(command.opacity)};
    addQuad(Batch{white_, BlendMode::Alpha}, positions, texels, rgba);
}

void WebGlRenderer::addQuad(const Batch& batch, const Vec2 corners[4], const Vec2 texture[4], const float rgba[4]) {
    const bool sameBatch = batch.texture == batch_.texture && batch.blend == batch_.blend;
    const bool full = vertices_.size() >= static_cast<std::size_t>(kQuadsPerCall) * kVerticesPerQuad * kFloatsPerVertex;
    // flush() draws with batch_, so the old quads must go out before it is replaced. A full buffer
    // holds 524288 floats, the 16384 quads the indices reach.
    if (!sameBatch || full) {
        flush();
        batch_ = batch;
    }
    for (int i = 0; i < 4; ++i) {
        vertices_.insert(vertices_.end(),
                         {corners[i].x, corners[i].y, texture[i].x, texture[i].y, rgba[0], rgba[1], rgba[2], rgba[3]});
    }
}

void WebGlRenderer::flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, batch_.texture);
    if (batch_.blend == BlendMode::Premultiplied) {
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        // Alpha is blended with ONE so the buffer stays opaque: 0.5 over 1 gives 0.5 + 0.5 = 1,
        // where SRC_ALPHA would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                 GL_STREAM_DRAW);
    // 96 floats are 3 quads, drawn with 18 indices.
    const auto quads = static_cast<GLsizei>(vertices_.size() / (kVerticesPerQuad * kFloatsPerVertex));
    glDrawElements(GL_TRIANGLES, quads * kIndicesPerQuad, GL_UNSIGNED_SHORT, nullptr);
    vertices_.clear();
}

}  // namespace engine
