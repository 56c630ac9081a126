#include "editors/escena3d/BCBvtkRenderWindow.h"

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSurfaceFormat>
#include <QTimer>
#include <QVBoxLayout>
#include <QVTKInteractor.h>
#include <QVTKInteractorAdapter.h>
#include <QVTKOpenGLNativeWidget.h>
#include <QVTKRenderWindowAdapter.h>
#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkOpenGLFramebufferObject.h>
#include <vtkOpenGLState.h>
#include <vtkInteractorStyleSwitch.h>
#include <vtkRenderer.h>

namespace {

// The panels by their render window, for whoever draws a window it holds.
std::unordered_map<const vtkRenderWindow*, BCBvtkRenderWindow*>& paneles() {
  static std::unordered_map<const vtkRenderWindow*, BCBvtkRenderWindow*> p;
  return p;
}

// The widget that shows the render window's picture.  VTK's widget copies
// the picture into its own framebuffer filtered (GL_LINEAR), which at the
// same size gives the same pixels and which the software renderer draws as
// a shaded quad over the whole panel (some 6 ms of a frame at 1160 x 860);
// this one copies it as it is when the sizes match (a plain copy of
// memory), and leaves the filtered copy to VTK when they do not.  Then the
// copy's alpha is made opaque, as VTK's widget makes it.
//
// The widget paints as it is resized, past any event filter (QOpenGLWidget
// sends itself the paint of a resize), so it asks the panel first whether
// the panel keeps the drawing for its showing.
class SuperficieVTK : public QVTKOpenGLNativeWidget {
 public:
  SuperficieVTK(QWidget* padre, std::function<bool()> guardarDibujo)
      : QVTKOpenGLNativeWidget(padre), guardarDibujo_(std::move(guardarDibujo)) {}

 protected:
  void paintGL() override {
    if (!RenderWindowAdapter || !RenderWindow) {
      QVTKOpenGLNativeWidget::paintGL();
      return;
    }
    if (guardarDibujo_()) return;
    RenderWindowAdapter->paint();
    // The drawing may have made another context current (as VTK's widget
    // says of progress events).
    makeCurrent();
    const QSize destino = size() * devicePixelRatioF();
    vtkOpenGLFramebufferObject* dibujo = RenderWindow->GetRenderFramebuffer();
    const int* origen = dibujo ? dibujo->GetLastSize() : nullptr;
    const QRect rectangulo(QPoint(0, 0), destino);
    if (!origen || origen[0] != destino.width() || origen[1] != destino.height()) {
      RenderWindowAdapter->blit(defaultFramebufferObject(), GL_COLOR_ATTACHMENT0, rectangulo);
      return;
    }
    QOpenGLExtraFunctions* f = context()->extraFunctions();
    f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, defaultFramebufferObject());
    const GLenum destinos[1] = {GL_COLOR_ATTACHMENT0};
    f->glDrawBuffers(1, destinos);
    // The copy turns the scissor test off and back on itself.
    RenderWindow->BlitDisplayFramebuffer(0, 0, 0, origen[0], origen[1], 0, 0, destino.width(), destino.height(),
                                         GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Alpha made opaque, as VTK's widget does (a window the picture's own
    // alpha reached would show what is behind it), the state restored.
    GLboolean mascara[4];
    f->glGetBooleanv(GL_COLOR_WRITEMASK, mascara);
    GLfloat limpio[4];
    f->glGetFloatv(GL_COLOR_CLEAR_VALUE, limpio);
    GLint vista[4];
    f->glGetIntegerv(GL_VIEWPORT, vista);
    const GLboolean tijera = f->glIsEnabled(GL_SCISSOR_TEST);
    if (tijera) f->glDisable(GL_SCISSOR_TEST);
    f->glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    f->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    f->glViewport(0, 0, destino.width(), destino.height());
    f->glClear(GL_COLOR_BUFFER_BIT);
    f->glColorMask(mascara[0], mascara[1], mascara[2], mascara[3]);
    f->glClearColor(limpio[0], limpio[1], limpio[2], limpio[3]);
    f->glViewport(vista[0], vista[1], vista[2], vista[3]);
    if (tijera) f->glEnable(GL_SCISSOR_TEST);
  }

 private:
  std::function<bool()> guardarDibujo_;
};

}  // namespace

bool BCBvtkRenderWindow::esRenderSoftware(const char* capacidades) {
  if (!capacidades) return false;
  const std::string c = capacidades;
  const auto linea = c.find("OpenGL renderer string:");
  if (linea == std::string::npos) return false;
  const std::string nombre = c.substr(linea, c.find('\n', linea) - linea);
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "SWR", "Software Rasterizer"})
    if (nombre.find(software) != std::string::npos) return true;
  return false;
}

BCBvtkRenderWindow::BCBvtkRenderWindow(QWidget* padre) : QWidget(padre) {
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  installEventFilter(this);
}

BCBvtkRenderWindow::~BCBvtkRenderWindow() {
  if (ventana_) paneles().erase(ventana_);
  // The drawing widget goes first, while everything it draws still lives.
  delete vista_;
  vista_ = nullptr;
  interactor_ = nullptr;
  if (renderer_ && ventana_) ventana_->RemoveRenderer(renderer_);
  renderer_ = nullptr;
  ventana_ = nullptr;
  conmutador_ = nullptr;
}

void BCBvtkRenderWindow::prepararFormato() {
  QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
  // VTK's parallel loops run in the calling thread: the scene's arrays are
  // many and small, and a pool of workers only spins between them.  VTK
  // reads the choice when it first runs one (a choice in the environment
  // stays).
  setenv("VTK_SMP_BACKEND_IN_USE", "Sequential", 0);
}

vtkRenderWindow* BCBvtkRenderWindow::GetRenderWindow() {
  if (ventana_) return ventana_;
  ventana_ = vtkSmartPointer<vtkGenericOpenGLRenderWindow>::New();
  // A software renderer draws every sample of a multisampled frame: eight
  // times the work and some 70 MB of buffers for a full-screen view, and its
  // multisampled buffers lose half-transparent surfaces.  Decided at the
  // first drawing, when the renderer is known; before its buffers are made.
  auto muestras = vtkSmartPointer<vtkCallbackCommand>::New();
  muestras->SetCallback([](vtkObject* objeto, unsigned long, void*, void*) {
    auto* w = static_cast<vtkOpenGLRenderWindow*>(objeto);
    if (esRenderSoftware(w->ReportCapabilities())) w->SetMultiSamples(0);
    w->RemoveObservers(vtkCommand::StartEvent);
  });
  ventana_->AddObserver(vtkCommand::StartEvent, muestras);
  // A picture drawn (not a pick's passes, which draw without showing them)
  // is what a kept draw was waiting for.
  auto dibujado = vtkSmartPointer<vtkCallbackCommand>::New();
  dibujado->SetClientData(this);
  dibujado->SetCallback([](vtkObject* objeto, unsigned long, void* panel, void*) {
    if (!static_cast<vtkRenderWindow*>(objeto)->GetSwapBuffers()) return;
    static_cast<BCBvtkRenderWindow*>(panel)->dibujoPendiente_ = false;
    static_cast<BCBvtkRenderWindow*>(panel)->primerDibujo_ = false;
  });
  ventana_->AddObserver(vtkCommand::EndEvent, dibujado);
  // Qt's offscreen platform sets the viewport to its hidden surface's size
  // (1 x 1) at every makeCurrent, behind VTK's record of the OpenGL state,
  // and VTK makes the context current in the middle of a drawing (the first
  // one at a new size): sure of the viewport it had set, it drew the rest
  // into one pixel, and the picture came out as the background alone.
  // After each makeCurrent VTK asks for (VTK's widget makes it at priority
  // 0) the viewport is put back as VTK's record has it; where nothing moved
  // it (xcb), nothing changes.
  auto vista = vtkSmartPointer<vtkCallbackCommand>::New();
  vista->SetCallback([](vtkObject* objeto, unsigned long, void*, void*) {
    QOpenGLContext* contexto = QOpenGLContext::currentContext();
    if (!contexto) return;
    int registro[4];
    static_cast<vtkOpenGLRenderWindow*>(objeto)->GetState()->vtkglGetIntegerv(GL_VIEWPORT, registro);
    contexto->functions()->glViewport(registro[0], registro[1], registro[2], registro[3]);
  });
  ventana_->AddObserver(vtkCommand::WindowMakeCurrentEvent, vista, -1.0f);
  paneles()[ventana_] = this;
  // The panel hands the interactor its events itself (eventFilter), so the
  // interactor is one that waits to be told.
  interactor_ = vtkSmartPointer<QVTKInteractor>::New();
  ventana_->SetInteractor(interactor_);
  conmutador_ = vtkSmartPointer<vtkInteractorStyleSwitch>::New();
  conmutador_->SetInteractor(interactor_);
  aplicarModo();
  // The render window takes the panel's size with the interactor: the
  // drawing widget tells the interactor only a size that differs from its
  // own, so a panel already at its size (one placed by its geometry) kept
  // the render window's default and its picture came out stretched.
  interactor_->SetSize(width(), height());
  ventana_->SetSize(width(), height());
  interactor_->Initialize();

  // The drawing widget's paints while the panel cannot be seen (after its
  // first picture) are kept for the showing, like the draws asked then.
  vista_ = new SuperficieVTK(this, [this] {
    if (isVisible() || primerDibujo_) return false;
    dibujoPendiente_ = dibujoGuardado_ = true;
    return true;
  });
  vista_->setRenderWindow(ventana_);
  vista_->setFocusPolicy(Qt::StrongFocus);
  vista_->setMouseTracking(true);
  vista_->installEventFilter(this);
  layout()->addWidget(vista_);
  adaptador_ = new QVTKInteractorAdapter(this);
  adaptador_->SetDevicePixelRatio(static_cast<float>(devicePixelRatioF()));
  update();
  return ventana_;
}

vtkRenderer* BCBvtkRenderWindow::GetRenderer() {
  if (renderer_) return renderer_;
  vtkRenderWindow* ventana = GetRenderWindow();
  if (!interactor_) throw std::logic_error("Window exists but no Interactor, this shouldn't happen");
  renderer_ = vtkSmartPointer<vtkRenderer>::New();
  ventana->AddRenderer(renderer_);
  renderer_->SetBackground(color_.redF(), color_.greenF(), color_.blueF());
  return renderer_;
}

vtkRenderWindowInteractor* BCBvtkRenderWindow::GetInteractor() const { return interactor_; }

void BCBvtkRenderWindow::dibujar() {
  vtkRenderWindow* ventana = GetRenderWindow();
  if (!isVisible() && !primerDibujo_) {
    dibujoPendiente_ = dibujoGuardado_ = true;
    return;
  }
  ventana->Render();
}

void BCBvtkRenderWindow::dibujar(vtkRenderWindow* ventana) {
  if (!ventana) return;
  const auto panel = paneles().find(ventana);
  if (panel != paneles().end()) panel->second->dibujar();
  else ventana->Render();
}

void BCBvtkRenderWindow::showEvent(QShowEvent* suceso) {
  QWidget::showEvent(suceso);
  // What was kept is drawn once the events of the showing are handled (the
  // panel has its shown size then), unless a picture was drawn meanwhile.
  if (!dibujoGuardado_) return;
  QTimer::singleShot(0, this, [this] {
    if (!dibujoGuardado_ || !isVisible()) return;
    dibujoGuardado_ = false;
    if (dibujoPendiente_) ventana_->Render();
  });
}

vtkInteractorStyleSwitch* BCBvtkRenderWindow::GetSwitch() const { return conmutador_; }

void BCBvtkRenderWindow::SetInteractorMode(BCBvtkInteractorMode modo) {
  modo_ = modo;
  aplicarModo();
}

void BCBvtkRenderWindow::aplicarModo() {
  if (!interactor_) return;
  if (modo_ == IM_Joystick) {
    conmutador_->SetInteractor(interactor_);
    conmutador_->SetCurrentStyleToJoystickCamera();
  } else if (modo_ == IM_Trackball) {
    conmutador_->SetInteractor(interactor_);
    conmutador_->SetCurrentStyleToTrackballCamera();
  }
  interactor_->SetInteractorStyle(conmutador_->GetCurrentStyle());
}

void BCBvtkRenderWindow::ponColor(const QColor& color) {
  color_ = color;
  update();
}

QWidget* BCBvtkRenderWindow::superficie() const { return vista_; }

void BCBvtkRenderWindow::pasarMovimiento(int x, int y, Qt::MouseButtons botones,
                                         Qt::KeyboardModifiers teclas) {
  if (!interactor_) return;
  QMouseEvent movimiento(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, botones, teclas);
  adaptador_->ProcessEvent(&movimiento, interactor_);
}

bool BCBvtkRenderWindow::eventFilter(QObject* objeto, QEvent* suceso) {
  if (objeto != this && objeto != vista_) return QWidget::eventFilter(objeto, suceso);
  switch (suceso->type()) {
    case QEvent::Paint:
      // The drawing widget paints as it is resized, shown or not: hidden,
      // the picture waits for the showing.  Not the panel's first picture,
      // made where it was asked, as before.
      if (objeto == vista_ && !isVisible() && !primerDibujo_) {
        dibujoPendiente_ = dibujoGuardado_ = true;
        return true;
      }
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* m = static_cast<QMouseEvent*>(suceso);
      QWidget* foco = vista_ ? static_cast<QWidget*>(vista_) : this;
      if (!foco->hasFocus()) foco->setFocus(Qt::MouseFocusReason);
      const bool lado = m->button() == Qt::LeftButton || m->button() == Qt::RightButton;
      if (interactor_ && UsevtkInteractor && lado) {
        interactor_->StartPickCallback();
        // The second press of a double click is a press too.
        QMouseEvent pulsado(QEvent::MouseButtonPress, m->localPos(), m->button(), m->buttons(),
                            m->modifiers());
        adaptador_->ProcessEvent(&pulsado, interactor_);
        ultimoBotonDerecho_ = m->button() == Qt::RightButton;
      }
      emit ratonPulsado(m->button(), m->modifiers(), m->x(), m->y());
      if (suceso->type() == QEvent::MouseButtonDblClick) emit dobleClic();
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(suceso);
      const bool lado = m->button() == Qt::LeftButton || m->button() == Qt::RightButton;
      if (interactor_ && UsevtkInteractor && lado) {
        interactor_->EndPickCallback();
        adaptador_->ProcessEvent(m, interactor_);
      }
      emit ratonSoltado(m->button(), m->modifiers(), m->x(), m->y());
      if (m->button() == Qt::LeftButton && rect().contains(m->pos())) emit clic();
      return true;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(suceso);
      emit ratonMovido(m->buttons(), m->modifiers(), m->x(), m->y());
      return true;
    }
    case QEvent::Wheel:
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(suceso);
      if (interactor_) {
        // Without its text the key reaches the interactor as a key alone:
        // no character event follows it.
        QKeyEvent tecla(k->type(), k->key(), k->modifiers(), QString(), k->isAutoRepeat(),
                        static_cast<ushort>(k->count()));
        adaptador_->ProcessEvent(&tecla, interactor_);
      }
      if (suceso->type() == QEvent::KeyPress) emit teclaPulsada(k->key(), k->modifiers());
      else emit teclaSoltada(k->key(), k->modifiers());
      return true;
    }
    case QEvent::Resize:
      // The drawing widget sizes its own surface as the layout resizes it;
      // the interactor is told the panel's new size.
      if (objeto == this && interactor_) {
        const QSize t = static_cast<QResizeEvent*>(suceso)->size() * devicePixelRatioF();
        interactor_->UpdateSize(t.width(), t.height());
        interactor_->InvokeEvent(vtkCommand::ConfigureEvent, suceso);
      }
      return false;
    default:
      return QWidget::eventFilter(objeto, suceso);
  }
}

void BCBvtkRenderWindow::paintEvent(QPaintEvent*) {
  if (vista_) return;
  QPainter pintor(this);
  pintor.fillRect(rect(), color_);
}
