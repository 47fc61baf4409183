/*
 * Draws a fixed vertex list into an offscreen framebuffer through an OpenGL 3.3 core context of
 * its own; nothing is presented to a window. Create does the work that is needed once: context,
 * framebuffer, program, vertex buffer and the fixed drawing state. Frame then only clears and
 * issues one draw call, so it relies on the matrix, depth test and culling that Create left in the
 * context, and needs a Create that returned true. Both share the GL names in State, which the
 * destructor deletes.
 */
#include "ReferenceDraw.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

namespace kel::bench {

namespace {

// The matrix yields depths from 0 to w, while OpenGL clips from -w to w, hence the step on p.z: 0
// becomes -w and w stays w. The #version line must come first, so the text starts right after the
// bracket.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
out vec3 vColour;
void main() {
  vec4 p = uViewProjection * vec4(aPosition, 1.0);
  p.z = 2.0 * p.z - p.w;
  gl_Position = p;
  vColour = vec3(0.6) + vec3(0.4) * max(dot(aNormal, vec3(-0.5, 0.7, -0.3)), 0.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vColour;
out vec4 fragColour;
void main() { fragColour = vec4(vColour, 1.0); }
)";

}  // namespace

// Members are destroyed in reverse order, so the context goes before the surface it was current
// on. The names start at 0, which the glDelete calls ignore.
struct ReferenceDraw::State : QOpenGLExtraFunctions {
  QOffscreenSurface surface;
  QOpenGLContext context;
  GLuint fbo = 0, colour = 0, depth = 0, vao = 0, vbo = 0, program = 0;
  GLint viewProjection = -1;
  int width = 0, height = 0;
  GLsizei count = 0;
  GLenum mode = GL_TRIANGLES;
};

ReferenceDraw::ReferenceDraw() : s_(std::make_unique<State>()) {}

// Deleting GL names needs their context current. Without a valid context there is nothing to
// delete, and the function table was never filled.
ReferenceDraw::~ReferenceDraw() {
  if (s_->context.isValid() && s_->context.makeCurrent(&s_->surface)) {
    s_->glDeleteFramebuffers(1, &s_->fbo);
    s_->glDeleteRenderbuffers(1, &s_->colour);
    s_->glDeleteRenderbuffers(1, &s_->depth);
    s_->glDeleteBuffers(1, &s_->vbo);
    s_->glDeleteVertexArrays(1, &s_->vao);
    s_->glDeleteProgram(s_->program);
    s_->context.doneCurrent();
  }
}

bool ReferenceDraw::Create(int width, int height, const std::vector<RenderVertex>& tris,
                           const float viewProjection[16], bool lines) {
  State& s = *s_;
  s.mode = lines ? GL_LINES : GL_TRIANGLES;
  QSurfaceFormat format;
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  s.surface.setFormat(format);
  s.surface.create();
  s.context.setFormat(format);
  if (!s.context.create() || !s.context.makeCurrent(&s.surface)) return false;
  // Resolves the functions from the current context, so it must follow makeCurrent and precede the
  // first gl call.
  s.initializeOpenGLFunctions();
  s.width = width;
  s.height = height;

  s.glGenFramebuffers(1, &s.fbo);
  s.glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
  s.glGenRenderbuffers(1, &s.colour);
  s.glBindRenderbuffer(GL_RENDERBUFFER, s.colour);
  s.glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  s.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.colour);
  s.glGenRenderbuffers(1, &s.depth);
  s.glBindRenderbuffer(GL_RENDERBUFFER, s.depth);
  s.glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  s.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s.depth);

  const auto stage = [&](GLenum type, const char* src) {
    const GLuint sh = s.glCreateShader(type);
    s.glShaderSource(sh, 1, &src, nullptr);
    s.glCompileShader(sh);
    return sh;
  };
  s.program = s.glCreateProgram();
  const GLuint vs = stage(GL_VERTEX_SHADER, kVertex), fs = stage(GL_FRAGMENT_SHADER, kFragment);
  s.glAttachShader(s.program, vs);
  s.glAttachShader(s.program, fs);
  s.glLinkProgram(s.program);
  // The shaders stay attached, so GL only marks them here and frees them together with the
  // program.
  s.glDeleteShader(vs);
  s.glDeleteShader(fs);
  s.viewProjection = s.glGetUniformLocation(s.program, "uViewProjection");

  s.glGenVertexArrays(1, &s.vao);
  s.glBindVertexArray(s.vao);
  s.glGenBuffers(1, &s.vbo);
  s.glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
  s.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(tris.size() * sizeof(RenderVertex)), tris.data(),
                 GL_STATIC_DRAW);
  s.glEnableVertexAttribArray(0);
  s.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(RenderVertex), nullptr);
  s.glEnableVertexAttribArray(1);
  // The normal starts 12 bytes in, after three 4-byte floats of position; a changed RenderVertex
  // layout must be followed here.
  s.glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(RenderVertex), reinterpret_cast<void*>(12));
  s.count = static_cast<GLsizei>(tris.size());

  s.glUseProgram(s.program);
  s.glUniformMatrix4fv(s.viewProjection, 1, GL_FALSE, viewProjection);
  s.glEnable(GL_DEPTH_TEST);
  s.glEnable(GL_CULL_FACE);
  // Clockwise triangles face the viewer, and culling drops the others; lines are not culled.
  s.glFrontFace(GL_CW);
  return s.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void ReferenceDraw::Frame() {
  State& s = *s_;
  s.context.makeCurrent(&s.surface);
  s.glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
  s.glViewport(0, 0, s.width, s.height);
  s.glClearColor(0.25f, 0.36f, 0.36f, 0);
  s.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  s.glUseProgram(s.program);
  s.glBindVertexArray(s.vao);
  s.glDrawArrays(s.mode, 0, s.count);
  s.glFinish();
}

}  // namespace kel::bench
