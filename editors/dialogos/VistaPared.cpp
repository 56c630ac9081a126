#include "editors/dialogos/VistaPared.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "core/Campos.h"
#include "core/Contenedor.h"
#include "core/Formato.h"
#include "core/Idioma.h"
#include "editors/dialogos/ControlesElemento.h"
#include "editors/dialogos/CopiaActor.h"
#include "editors/dialogos/VistaParedInterior.h"
#include "editors/dialogos/VistaVentana.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/escena3d/Vedificio.h"
#include "library/bdHuecos.h"
#include "model/envelope/Muro.h"
#include "model/openings/Ventana.h"
#include "platform/Avisos.h"
#include "platform/Escena3D.h"
#include "platform/qt/Modal.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The window attributes of grid columns 1 to 6.
const char* const kAtributos[] = {"Hueco", "X", "Y", "Altura", "Anchura", "Retranqueo"};


template <class W>
W* control(QWidget* padre, const char* nombre, int x, int y, int ancho, int alto) {
  auto* w = new W(padre);
  w->setObjectName(nombre);
  w->setGeometry(x, y, ancho, alto);
  return w;
}

QLabel* etiqueta(QWidget* padre, const char* nombre, const char* texto, int x, int y, int ancho, int alto) {
  auto* l = control<QLabel>(padre, nombre, x, y, ancho, alto);
  l->setText(QString::fromUtf8(texto));
  return l;
}

QPushButton* boton(QWidget* padre, const char* nombre, const char* texto, int x, int y, int ancho, int alto) {
  auto* b = control<QPushButton>(padre, nombre, x, y, ancho, alto);
  b->setText(QString::fromUtf8(texto));
  return b;
}

QLineEdit* edicion(QWidget* padre, const char* nombre, int x, int y, int ancho, int alto, const char* texto = "0") {
  auto* e = control<QLineEdit>(padre, nombre, x, y, ancho, alto);
  e->setText(texto);
  return e;
}

void ponerCelda(QTableWidget& rejilla, int fila, int columna, const QString& texto, Qt::Alignment alineacion) {
  auto* c = new QTableWidgetItem(texto);
  c->setTextAlignment(static_cast<int>(alineacion | Qt::AlignVCenter));
  c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  rejilla.setItem(fila, columna, c);
}

QString celda(const QTableWidget& rejilla, int fila, int columna) {
  const QTableWidgetItem* c = rejilla.item(fila, columna);
  return c ? c->text() : QString();
}

// Column 1 to the left, the numbers to the right.
Qt::Alignment alineacion(int columna) { return columna == 1 ? Qt::AlignLeft : Qt::AlignRight; }

}  // namespace

bool esTecho(const std::string& nombre) { return nombre.find("Techo") != std::string::npos; }

// --- The form -----------------------------------------------------------------------------

TforVentanaPared::TforVentanaPared(QWidget* propietario, VistaPared* v, const char* nombre, bool cubierta)
    : QDialog(propietario), vista(v) {
  setObjectName(nombre);
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
  // The controls stand where the design puts them, sized for its small
  // font.
  QFont pequena = font();
  pequena.setPixelSize(11);
  setFont(pequena);
  // The roof's construction and tilt stand further right.
  const int d = cubierta ? 96 : 0;
  const int dInclinacion = cubierta ? 80 : 0;
  const int yInclinacion = cubierta ? 16 : 0;
  lbCerramiento = etiqueta(this, "lbCerramiento", "Comp. Cerramiento", 100 + d - 60, 21, 149, 13);
  lbCerramiento->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cbCerramiento = control<QComboBox>(this, "cbCerramiento", 199 + d, 17, 195, 21);
  Label1 = etiqueta(this, "Label1", "Inclinación", 448 + dInclinacion, 21 + yInclinacion, 60, 13);
  edtInclinacion = edicion(this, "edtInclinacion", 512 + dInclinacion, 17 + yInclinacion, 49, 21, "");
  edtInclinacion->setEnabled(false);
  Label2 = etiqueta(this, "Label2", "grad.", 568 + dInclinacion, 21 + yInclinacion, 30, 13);
  if (cubierta) {
    Label1->hide();
    edtInclinacion->hide();
    Label2->hide();
  }

  lbHuecos = etiqueta(this, "lbHuecos", "Huecos", 34, 44, 80, 13);
  QFont negrita = lbHuecos->font();
  negrita.setBold(true);
  lbHuecos->setFont(negrita);
  Bevel1 = control<QFrame>(this, "Bevel1", 16, 60, 649, 5);
  Bevel1->setFrameShape(QFrame::HLine);
  Bevel1->setFrameShadow(QFrame::Sunken);

  sgHuecos = control<QTableWidget>(this, "sgHuecos", 24, 72, 625, 105);
  sgHuecos->setColumnCount(7);
  sgHuecos->setRowCount(kMaximoHuecos + 1);
  sgHuecos->horizontalHeader()->hide();
  sgHuecos->verticalHeader()->hide();
  sgHuecos->verticalHeader()->setDefaultSectionSize(21);
  const int anchos[] = {20, 256, 61, 61, 59, 61, 84};
  for (int c = 0; c < 7; ++c) sgHuecos->setColumnWidth(c, anchos[c]);
  sgHuecos->setSelectionBehavior(QAbstractItemView::SelectRows);
  sgHuecos->setSelectionMode(QAbstractItemView::SingleSelection);
  sgHuecos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgHuecos->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  sgHuecos->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(sgHuecos, &QTableWidget::currentCellChanged, this,
          [this](int fila, int columna, int, int) { sgHuecosSelectCell(columna, fila); });
  connect(sgHuecos, &QTableWidget::cellClicked, this,
          [this](int fila, int columna) { sgHuecosSelectCell(columna, fila); });

  cbHuecos = control<QComboBox>(this, "cbHuecos", 48, 184, 255, 19);
  edX = edicion(this, "edX", 306, 184, 55, 21);
  edY = edicion(this, "edY", 366, 184, 55, 21);
  edAlto = edicion(this, "edAlto", 426, 184, 55, 21);
  edAncho = edicion(this, "edAncho", 486, 184, 55, 21);
  edRetran = edicion(this, "edRetran", 546, 184, 79, 21);
  btnAnadir = boton(this, "btnAnadir", "Añadir Hueco", 68, 223, 93, 25);
  btnCambiar = boton(this, "btnCambiar", "Cambiar Hueco", 164, 223, 93, 25);
  btnEliminar = boton(this, "btnEliminar", "Eliminar Hueco", 260, 223, 93, 25);
  btnHueco = boton(this, "btnHueco", "Protecciones", 458, 223, 93, 25);
  // Shown once the presenter knows the element may hold openings.
  for (QWidget* w : std::initializer_list<QWidget*>{cbHuecos, edX, edY, edAlto, edAncho, btnAnadir, btnCambiar,
                                                    btnEliminar, btnHueco})
    w->hide();

  lbTipoParamento = etiqueta(this, "lbTipoParamento", "Tipo", cubierta ? 88 : 424, cubierta ? 497 : 225, 21, 13);
  cbTipoParamento = control<QComboBox>(this, "cbTipoParamento", cubierta ? 119 : 511, cubierta ? 492 : 228, 195, 21);
  lbTipoParamento->hide();
  cbTipoParamento->hide();

  VentanaRep = new BCBvtkRenderWindow(this);
  VentanaRep->setObjectName("VentanaRep");
  VentanaRep->setGeometry(24, cubierta ? 264 : 272, cubierta ? 625 : 617, 201);
  VentanaRep->ponColor(Qt::white);
  VentanaRep->UsevtkInteractor = false;
  QFont grande = font();
  grande.setPixelSize(16);
  Button2 = boton(this, "Button2", "+", 656, 328, 25, 25);
  Button2->setFont(grande);
  lbZoom = etiqueta(this, "lbZoom", "Zoom", 652, 360, 36, 13);
  Button1 = boton(this, "Button1", "-", 656, 384, 25, 25);
  Button1->setFont(grande);
  btnAceptar = boton(this, "btnAceptar", "Aceptar", 504, 487, 73, 25);
  btnAceptar->setDefault(true);
  btnCancelar = boton(this, "btnCancelar", "Cancelar", 592, 487, 73, 25);

  Idioma* idioma = Idioma::dameInstancia();
  lbCerramiento->setText(q(idioma->traducirParedExterior("Cerramiento")));
  lbTipoParamento->setText(q(idioma->traducirParedExterior("Tipo")));
  lbHuecos->setText(q(idioma->traducirParedExterior("Huecos")));
  btnAnadir->setText(q(idioma->traducirParedExterior("Añadir")));
  btnEliminar->setText(q(idioma->traducirParedExterior("Eliminar")));
  btnCambiar->setText(q(idioma->traducirParedExterior("Cambiar")));
  btnAceptar->setText(q(idioma->traducirBoton("Aceptar")));
  btnCancelar->setText(q(idioma->traducirBoton("Cancelar")));

  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  // Any close but a good "Aceptar" is undone by the presenter.
  connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnAnadir, &QPushButton::clicked, this, [this] {
    if (vista) vista->anadirHueco(*VentanaRep);
  });
  connect(btnCambiar, &QPushButton::clicked, this, [this] {
    if (vista) vista->cambiarHueco(filaActual(), *VentanaRep);
  });
  connect(btnEliminar, &QPushButton::clicked, this, [this] {
    if (vista) vista->eliminarHueco(filaActual(), *VentanaRep);
  });
  connect(btnHueco, &QPushButton::clicked, this, [this] {
    if (vista) vista->editarHueco(filaActual());
  });
  connect(Button2, &QPushButton::clicked, this, [this] { zoom(1.1); });
  connect(Button1, &QPushButton::clicked, this, [this] { zoom(0.9); });
  std::vector<QWidget*> orden = {cbCerramiento, cbTipoParamento, cbHuecos, edX, edY, edAlto, edAncho, edRetran,
                                 btnAnadir, btnCambiar, btnEliminar, btnCancelar, btnAceptar, btnHueco,
                                 edtInclinacion, Button1, Button2, VentanaRep, sgHuecos};
  if (cubierta)
    orden = {cbCerramiento, cbTipoParamento, btnAnadir, btnCambiar, btnEliminar, btnCancelar, btnAceptar,
             btnHueco, edtInclinacion, Button1, Button2, VentanaRep, sgHuecos, edRetran, edAncho, edAlto, edY,
             edX, cbHuecos};
  for (std::size_t i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);
  setFixedSize(cubierta ? 692 : 688, cubierta ? 528 : 526);
}

int TforVentanaPared::filaActual() const { return sgHuecos->currentRow() < 0 ? 0 : sgHuecos->currentRow(); }

void TforVentanaPared::sgHuecosSelectCell(int, int fila) {
  // The header row holds no opening.
  if (fila < 1 || fila >= sgHuecos->rowCount()) return;
  QLineEdit* cajas[] = {edX, edY, edAlto, edAncho, edRetran};
  const int tipo = cbHuecos->findText(celda(*sgHuecos, fila, 1));
  if (tipo < 0 && vaciarSinTipo_) {
    cbHuecos->setCurrentIndex(-1);
    for (QLineEdit* e : cajas) e->clear();
    return;
  }
  for (int i = 0; i < 5; ++i) cajas[i]->setText(celda(*sgHuecos, fila, i + 2));
  cbHuecos->setCurrentIndex(tipo);
}

void TforVentanaPared::zoom(double factor) {
  VentanaRep->GetRenderer()->GetActiveCamera()->Zoom(factor);
  VentanaRep->GetRenderWindow()->Render();
  VentanaRep->update();
}

void TforVentanaPared::showEvent(QShowEvent* suceso) {
  QDialog::showEvent(suceso);
  if (mostrado_) return;
  mostrado_ = true;
  FormShow();
}

void TforVentanaPared::FormShow() {
  if (!vista) return;
  vista->mostrarElemento(*VentanaRep);
  vista->mostrarHuecos(*VentanaRep);
}

void TforVentanaPared::btnAceptarClick() {
  if (vista && controles::aceptarFormulario(*vista)) accept();
}

// --- The presenter ------------------------------------------------------------------------

VistaPared::VistaPared(Muro& elemento) : elemento_(elemento) {
  elemento_.ponVista(this);
  numeroHuecos_ = elemento_.dameNumeroHijos();
  // What an undo gives back.
  for (Ventana* v : ventanas()) v->guardarEstado();
}

VistaPared::~VistaPared() {
  if (formulario_) vaciarVista();
  delete formulario_;
  if (elemento_.dameVista() == this) elemento_.quitarVista();
}

Vedificio* VistaPared::escena() { return dynamic_cast<Vedificio*>(&plataforma::escena3D()); }

std::vector<Ventana*> VistaPared::ventanas() {
  std::vector<Ventana*> v;
  for (int i = 0; i < elemento_.dameNumeroHijos(); ++i)
    if (auto* w = dynamic_cast<Ventana*>(elemento_.dameHijo(i))) v.push_back(w);
  return v;
}

Ventana* VistaPared::ventanaDeFila(int fila) {
  std::vector<std::string> nombres;
  elemento_.dameAtributoLista("Ventanas", nombres);
  if (fila < 1 || fila > numeroHuecos_ || fila > static_cast<int>(nombres.size())) return nullptr;
  return hijoDeTipo<Ventana>(&elemento_, nombres[static_cast<std::size_t>(fila - 1)]);
}

int VistaPared::mostrar() {
  rellenar();
  const int resultado = formularios::mostrarModal(*formulario_);
  if (resultado != QDialog::Accepted) deshacerCambios();
  vaciarVista();
  return resultado;
}

void VistaPared::rellenar() {
  TforVentanaPared& f = *formulario_;
  controles::rellenarLista(*f.cbCerramiento, nombresConstrucciones(), controles::texto(elemento_, "Construcción"),
                           controles::estado(elemento_, "Construcción"));
  controles::rellenarLista(*f.cbTipoParamento, tiposParamentoContacto(), controles::texto(elemento_, "TipoParamento"),
                           controles::estado(elemento_, "TipoParamento"));
  f.edtInclinacion->setText(q(controles::texto(elemento_, "Inclinación")));
  const std::vector<std::string> tipos = controles::nombresDe(bdHuecos::dameInstancia(bdLibreria::kPrograma));
  controles::rellenarLista(*f.cbHuecos, tipos, tipos.empty() ? std::string() : tipos.front(), 0);

  Idioma* idioma = Idioma::dameInstancia();
  const QString cabecera[] = {QString(),
                              q(idioma->traducirParedExterior("Hueco")),
                              "X (m)",
                              "Y (m)",
                              q(idioma->traducirParedExterior("Alto")),
                              q(idioma->traducirParedExterior("Ancho")),
                              "Retranqueo"};
  QFont negrita = f.sgHuecos->font();
  negrita.setBold(true);
  for (int c = 0; c < 7; ++c) {
    ponerCelda(*f.sgHuecos, 0, c, cabecera[c], Qt::AlignHCenter);
    f.sgHuecos->item(0, c)->setFont(negrita);
    f.sgHuecos->item(0, c)->setFlags(Qt::ItemIsEnabled);
  }
  for (int r = 1; r < f.sgHuecos->rowCount(); ++r) vaciarFila(r);
  for (int r = 1; r <= numeroHuecos_; ++r) {
    Ventana* v = ventanaDeFila(r);
    if (!v) break;
    rellenarFila(r, *v);
  }
  actualizarFormulario();
}

void VistaPared::rellenarFila(int fila, Ventana& ventana) {
  QTableWidget& g = *formulario_->sgHuecos;
  ponerCelda(g, fila, 0, QString::number(fila), Qt::AlignRight);
  for (int c = 1; c < 7; ++c) ponerCelda(g, fila, c, q(controles::texto(ventana, kAtributos[c - 1])), alineacion(c));
}

void VistaPared::vaciarFila(int fila) {
  for (int c = 0; c < 7; ++c) delete formulario_->sgHuecos->takeItem(fila, c);
}

void VistaPared::escribirFila(int fila) {
  TforVentanaPared& f = *formulario_;
  vaciarFila(fila);
  ponerCelda(*f.sgHuecos, fila, 0, QString::number(fila), Qt::AlignRight);
  ponerCelda(*f.sgHuecos, fila, 1, f.cbHuecos->currentText(), alineacion(1));
  const QLineEdit* cajas[] = {f.edX, f.edY, f.edAlto, f.edAncho, f.edRetran};
  // A scratch object converts, within the window's own ranges (a refused
  // box gives 0); its messages are the element's own.
  ObjetoBase aux("aux");
  for (int i = 0; i < 5; ++i) {
    const campos::Campo& c = Ventana::campo(kAtributos[i + 1]);
    const float v = aux.convertirReal(controles::escrito(*cajas[i]), c.minimo, c.maximo, 0);
    ponerCelda(*f.sgHuecos, fila, i + 2, q(Formato::decimales(v, 2)), alineacion(i + 2));
  }
}

void VistaPared::ventanaDesdeFila(Ventana& ventana, int fila) {
  for (int c = 1; c < 7; ++c)
    ventana.ponAtributoTexto(kAtributos[c - 1], celda(*formulario_->sgHuecos, fila, c).toStdString());
}

bool VistaPared::aceptar() {
  elemento_.limpiarErrorAcumulado();
  escribirValores();
  if (elemento_.hayErrorAcumulado()) return true;
  for (Ventana* v : ventanas()) v->aceptarDialogo();
  elemento_.ponAtributoLogico("Modificado", true);
  return false;
}

void VistaPared::escribirValores() {
  controles::ponerElegido(elemento_, "Construcción", *formulario_->cbCerramiento);
}

void VistaPared::anadirHueco(BCBvtkRenderWindow& panel) {
  TforVentanaPared& f = *formulario_;
  if (f.cbHuecos->currentText().isEmpty() || numeroHuecos_ >= kMaximoHuecos) return;
  const int n = ++numeroHuecos_;
  escribirFila(n);
  const std::string propuesto = elemento_.dameNombre() + "_V" + celda(*f.sgHuecos, n, 0).toStdString();
  auto* v = hijoDeTipo<Ventana>(&elemento_, elemento_.crearHijoEspecial(propuesto, 1, Ventana::TIPO));
  if (!v) {
    // No window was made: the row goes again.
    vaciarFila(n);
    --numeroHuecos_;
    return;
  }
  ventanaDesdeFila(*v, n);
  v->calcularGeometria();
  quitarHuecos(panel);
  mostrarHuecos(panel);
}

void VistaPared::cambiarHueco(int fila, BCBvtkRenderWindow& panel) {
  if (formulario_->cbHuecos->currentText().isEmpty()) return;
  Ventana* v = ventanaDeFila(fila);
  if (!v) {
    plataforma::mostrarMensaje(kCambiarSinVentana, "Error", plataforma::Icono::Error);
    return;
  }
  escribirFila(fila);
  ventanaDesdeFila(*v, fila);
  v->ponEditadaEnDialogo(true);
  v->calcularGeometria();
  quitarHuecos(panel);
  mostrarHuecos(panel);
}

void VistaPared::eliminarHueco(int fila, BCBvtkRenderWindow& panel) {
  if (fila < 1 || fila > kMaximoHuecos) return;
  Ventana* v = ventanaDeFila(fila);
  if (!v) {
    plataforma::mostrarMensaje(kEliminarSinVentana, "Error", plataforma::Icono::Error);
    return;
  }
  quitarHuecos(panel);
  eliminarVentana(v);
  QTableWidget& g = *formulario_->sgHuecos;
  for (int r = fila; r < numeroHuecos_; ++r) {
    vaciarFila(r);
    ponerCelda(g, r, 0, QString::number(r), Qt::AlignRight);
    for (int c = 1; c < 7; ++c) ponerCelda(g, r, c, celda(g, r + 1, c), alineacion(c));
  }
  vaciarFila(numeroHuecos_);
  --numeroHuecos_;
  mostrarHuecos(panel);
}

void VistaPared::editarHueco(int fila) {
  Ventana* v = ventanaDeFila(fila);
  if (!v) return;
  bool aceptada = false;
  {
    VistaVentana dialogo(*v, formulario_);
    aceptada = dialogo.mostrar() == QDialog::Accepted;
  }
  if (!aceptada) return;
  // What the window's dialog changed is an edit of this one as well.
  v->ponEditadaEnDialogo(true);
  rellenarFila(fila, *v);
  quitarHuecos(*formulario_->VentanaRep);
  mostrarHuecos(*formulario_->VentanaRep);
}

void VistaPared::deshacerCambios() {
  quitarHuecos(*formulario_->VentanaRep);
  for (Ventana* v : ventanas()) {
    if (v->esNuevaEnDialogo()) {
      eliminarVentana(v);
      --numeroHuecos_;
    } else if (v->esEditadaEnDialogo()) {
      v->restaurarEstado();
      v->calcularGeometria();
      v->ponEditadaEnDialogo(false);
    }
  }
  mostrarHuecos(*formulario_->VentanaRep);
}

void VistaPared::eliminarVentana(Ventana* ventana) {
  // Its scene records go first: none may outlive the window.
  ventana->quitarDe3D();
  elemento_.eliminarHijo(ventana);
}

// --- The preview --------------------------------------------------------------------------

void VistaPared::mostrarElemento(BCBvtkRenderWindow& panel) {
  elemento_.calcularGeometria();
  Vedificio* e = escena();
  if (!e) return;
  anadirContexto(panel, *e);
  if (const poligono* p = e->buscarPoligono(elemento_.dameCodigoUnico())) {
    panel.GetRenderer()->AddActor(e->actorDe(*p, Parte::Superficie));
    panel.GetRenderer()->AddActor(e->actorDe(*p, Parte::Contorno));
  }
  panel.GetRenderWindow()->Render();
  situarCamara(panel);
}

void VistaPared::anadirCopia(BCBvtkRenderWindow& panel, vtkActor* original) {
  vtkRenderer* r = panel.GetRenderer();
  if (vtkSmartPointer<vtkActor> copia = copiarActor(original, r->GetActiveCamera())) r->AddActor(copia);
}

void VistaPared::mostrarHuecos(BCBvtkRenderWindow& panel) {
  Vedificio* e = escena();
  vtkRenderer* r = e ? panel.GetRenderer() : nullptr;
  for (Ventana* v : ventanas()) {
    v->calcularGeometria();
    if (!e) continue;
    if (const poligono* p = e->buscarPoligono(v->dameCodigoUnico()))
      for (Parte parte : {Parte::Superficie, Parte::CaraPosterior, Parte::Contorno}) {
        vtkSmartPointer<vtkActor> copia = e->actorDe(*p, parte);
        r->AddActor(copia);
        copiasHuecos_.push_back(copia);
      }
  }
  if (e) panel.GetRenderWindow()->Render();
}

void VistaPared::quitarHuecos(BCBvtkRenderWindow& panel) {
  if (copiasHuecos_.empty()) return;
  vtkRenderer* r = panel.GetRenderer();
  for (const auto& a : copiasHuecos_) r->RemoveActor(a);
  copiasHuecos_.clear();
}

void VistaPared::situarCamara(BCBvtkRenderWindow& panel) {
  std::vector<Punto3d> puntos;
  for (int i = 0; i < elemento_.dameNumeroPuntos(); ++i) {
    float x = 0, y = 0, z = 0;
    elemento_.damePunto(i, x, y, z);
    puntos.push_back({x, y, z});
  }
  const std::optional<EncuadrePared> encuadre = this->encuadre(puntos, escena());
  if (!encuadre) return;
  vtkRenderer* r = panel.GetRenderer();
  vtkCamera* camara = r->GetActiveCamera();
  camara->SetFocalPoint(encuadre->foco.data());
  camara->SetPosition(encuadre->posicion.data());
  camara->SetViewUp(encuadre->arriba.data());
  camara->ComputeViewPlaneNormal();
  camara->OrthogonalizeViewUp();
  camara->SetViewAngle(45);
  r->ResetCamera();
  camara->Zoom(1.4);
}

void VistaPared::anadirContexto(BCBvtkRenderWindow&, Vedificio&) {}

void VistaPared::vaciarVista() {
  copiasHuecos_.clear();
  formulario_->VentanaRep->GetRenderer()->RemoveAllViewProps();
}
