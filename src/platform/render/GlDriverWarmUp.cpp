#include "GlDriverWarmUp.h"

#include <QGuiApplication>

#include <atomic>
#include <thread>

#include "GlShaders.h"

// Last: Xlib's macros (Bool, Status, None) would break the toolkit's headers.
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

namespace kel {

namespace {

// Xlib's error handler is one for the whole process, and its default ends the process. The
// thread's requests may fail (a driver without OpenGL 3.3 rejects the context): errors of the
// thread's own connection are ignored, all others go to the handler that was there before.
std::atomic<Display*> gWarmUpDisplay{nullptr};
XErrorHandler gPreviousHandler = nullptr;

int IgnoreWarmUpErrors(Display* display, XErrorEvent* event) {
  if (display == gWarmUpDisplay.load()) return 0;
  return gPreviousHandler ? gPreviousHandler(display, event) : 0;
}

bool CompileProgram(const char* vertex, const char* fragment) {
  const auto stage = [](GLenum type, const char* source) {
    const GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    return s;
  };
  const GLuint vs = stage(GL_VERTEX_SHADER, vertex);
  const GLuint fs = stage(GL_FRAGMENT_SHADER, fragment);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  glDeleteProgram(program);
  return linked == GL_TRUE;
}

}  // namespace

struct GlDriverWarmUp::State {
  std::thread thread;
  Display* display = nullptr;
  GLXContext context = nullptr;
  GLXPbuffer surface = 0;
  std::atomic<bool> completed{false};

  void Run();
};

void GlDriverWarmUp::State::Run() {
  display = XOpenDisplay(nullptr);
  if (!display) return;
  gWarmUpDisplay = display;
  const int screen = DefaultScreen(display);
  int major = 0, minor = 0;
  if (!glXQueryVersion(display, &major, &minor) || major < 1 || (major == 1 && minor < 3)) return;
  // The same kind of pixels as the view: RGBA with a depth buffer.
  const int attributes[] = {GLX_RENDER_TYPE,
                            GLX_RGBA_BIT,
                            GLX_DRAWABLE_TYPE,
                            GLX_PBUFFER_BIT,
                            GLX_RED_SIZE,
                            8,
                            GLX_GREEN_SIZE,
                            8,
                            GLX_BLUE_SIZE,
                            8,
                            GLX_DEPTH_SIZE,
                            16,
                            None};
  int count = 0;
  GLXFBConfig* configs = glXChooseFBConfig(display, screen, attributes, &count);
  if (!configs || count == 0) {
    if (configs) XFree(configs);
    return;
  }
  const GLXFBConfig config = configs[0];
  XFree(configs);
  const auto createContext = reinterpret_cast<PFNGLXCREATECONTEXTATTRIBSARBPROC>(
      glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXCreateContextAttribsARB")));
  if (!createContext) return;
  const int pbuffer[] = {GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None};
  surface = glXCreatePbuffer(display, config, pbuffer);
  const int version[] = {GLX_CONTEXT_MAJOR_VERSION_ARB,
                         3,
                         GLX_CONTEXT_MINOR_VERSION_ARB,
                         3,
                         GLX_CONTEXT_PROFILE_MASK_ARB,
                         GLX_CONTEXT_CORE_PROFILE_BIT_ARB,
                         None};
  context = createContext(display, config, nullptr, True, version);
  XSync(display, False);  // a rejected request reports here
  if (!surface || !context || !glXMakeContextCurrent(display, surface, surface, context)) return;
  // The plain scene program, the one the first frame is drawn with: the compiler's one-time
  // set-up happens with it, and the driver keeps the program in its shader cache. The others
  // are compiled by the view after the first frame, when nothing waits for them.
  const bool compiled = CompileProgram(kSceneVertexShader, kSceneFragmentShader);
  glXMakeContextCurrent(display, None, None, nullptr);
  completed = compiled;
}

GlDriverWarmUp::GlDriverWarmUp() : state_(std::make_unique<State>()) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  // The toolkit has made Xlib safe for threads already; asking again changes nothing.
  XInitThreads();
  gPreviousHandler = XSetErrorHandler(IgnoreWarmUpErrors);
  state_->thread = std::thread([s = state_.get()] { s->Run(); });
}

GlDriverWarmUp::~GlDriverWarmUp() {
  Finish();
}

void GlDriverWarmUp::Finish() {
  State& s = *state_;
  if (!s.thread.joinable()) return;
  s.thread.join();
  if (s.display) {
    if (s.context) glXDestroyContext(s.display, s.context);
    if (s.surface) glXDestroyPbuffer(s.display, s.surface);
    XCloseDisplay(s.display);
  }
  gWarmUpDisplay = nullptr;
  // The handler goes back unless the toolkit has put one of its own in its place since.
  if (XErrorHandler current = XSetErrorHandler(gPreviousHandler); current != IgnoreWarmUpErrors)
    XSetErrorHandler(current);
  s.display = nullptr;
  s.context = nullptr;
  s.surface = 0;
}

bool GlDriverWarmUp::Completed() const {
  return state_->completed;
}

}  // namespace kel
