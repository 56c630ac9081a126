#include "editors/horarios/DialogosHorarios.h"

#include <QCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "model/schedules/HorarioAnual.h"
#include "model/schedules/HorarioDiario.h"
#include "model/schedules/bdHorarios.h"
#include "platform/Avisos.h"
#include "platform/qt/Modal.h"

using namespace QtCharts;

namespace horarios {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

std::string tipoDe(ObjetoBase* o) {
  if (auto* d = dynamic_cast<HorarioDiario*>(o)) return palabraEditor(d->dameTipoHorario());
  if (auto* a = dynamic_cast<HorarioAnual*>(o)) return palabraEditor(a->dameTipoHorario());
  return {};
}

QPushButton* boton(QWidget* padre, const char* nombre, const char* caption) {
  auto* b = new QPushButton(QString::fromUtf8(caption), padre);
  b->setObjectName(nombre);
  b->setAutoDefault(false);
  return b;
}

void marcarCambios() { Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true); }

}  // namespace

std::string textoNoEscrito(const std::string& fichero) {
  return "No se puede escribir el fichero: " + fichero + ".";
}

// --- the bar chart ---------------------------------------------------------------

GraficoHorario::GraficoHorario(QWidget* padre) {
  auto* grafico = new QChart;
  grafico->setTitle(QString::fromUtf8("Valores horarios"));
  grafico->legend()->hide();
  grafico->setAnimationOptions(QChart::NoAnimation);
  grafico->setMargins(QMargins(2, 2, 2, 2));
  grafico->layout()->setContentsMargins(0, 0, 0, 0);
  grafico->setBackgroundRoundness(0);
  auto* serie = new QBarSeries;
  barras_ = new QBarSet(QString());
  barras_->setColor(QColor(128, 128, 128));
  barras_->setBorderColor(QColor(128, 128, 128));
  for (int h = 0; h < 24; ++h) *barras_ << 0.0;
  serie->append(barras_);
  serie->setBarWidth(0.7);
  grafico->addSeries(serie);
  // Bar h stands at h; the hours are labelled every second one ("2" to
  // "24"), as 24 labels do not fit the chart's width.
  auto* horas = new QCategoryAxis;
  horas->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  horas->setRange(-0.5, 23.5);
  horas->setStartValue(-0.5);
  for (int h = 1; h < 24; h += 2) horas->append(QString::number(h + 1), h);
  horas->setGridLineVisible(false);
  horas->setTitleText(QString::fromUtf8("Hora"));
  horas->setLabelsFont(QFont("Sans", 7));
  grafico->addAxis(horas, Qt::AlignBottom);
  serie->attachAxis(horas);
  eje_ = new QValueAxis;
  eje_->setLabelFormat("%g");
  grafico->addAxis(eje_, Qt::AlignLeft);
  serie->attachAxis(eje_);
  vista_ = new QChartView(grafico, padre);
  vista_->setObjectName("grafico");
  vista_->setRenderHint(QPainter::Antialiasing, false);
  ponEje(0.0f, 100.0f, 20.0f);
}

void GraficoHorario::ponEje(float minimo, float maximo, float paso) {
  eje_->setRange(minimo, maximo);
  const int marcas = paso > 0.0f ? static_cast<int>((maximo - minimo) / paso + 0.5f) + 1 : 2;
  eje_->setTickCount(std::max(2, marcas));
}

void GraficoHorario::ponValor(int h, float v) { barras_->replace(h, v); }

float GraficoHorario::valor(int h) const { return static_cast<float>(barras_->at(h)); }

// --- load a day profile ---------------------------------------------------------------

TforVentanaCargarHD::TforVentanaCargarHD(QWidget* padre, const std::string& tipo) : QDialog(padre) {
  setObjectName("TforVentanaCargarHD");
  setWindowTitle(QString::fromUtf8("Cargar Horario Diario"));
  resize(664, 337);
  ListaHD = new QListWidget(this);
  ListaHD->setObjectName("ListaHD");
  ListaHD->setFixedWidth(177);
  grafico = std::make_unique<GraficoHorario>(this);
  Button1 = boton(this, "Button1", "Aceptar");
  Button2 = boton(this, "Button2", "Cancelar");
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(ListaHD, 1);
  auto* botones = new QHBoxLayout;
  botones->addWidget(Button1);
  botones->addWidget(Button2);
  izquierda->addLayout(botones);
  auto* todo = new QHBoxLayout(this);
  todo->addLayout(izquierda);
  todo->addWidget(grafico->vista(), 1);

  listaUsuario_ = bdHorariosDiarios::dameInstancia(bdLibreria::kUsuario);
  listaUsuario_->leerUsuario();
  for (const std::string& n : listaUsuario_->dameNombresLeidos())
    if (ObjetoBase* h = listaUsuario_->dameItem(n); h && tipoDe(h) == tipo) ListaHD->addItem(q(n));
  if (tipo == "FRACCIÓN") grafico->ponEje(0, 100, 20);
  else if (tipo == "TEMPERATURA") grafico->ponEje(0, 35, 7);
  else if (tipo == "ON/OFF") grafico->ponEje(0, 1, 1);

  QObject::connect(ListaHD, &QListWidget::itemSelectionChanged, this, [this] { ListaHDClick(); });
  QObject::connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  QObject::connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

TforVentanaCargarHD::~TforVentanaCargarHD() {
  if (bdHorariosDiarios* l = bdHorariosDiarios::existente(bdLibreria::kUsuario); l == listaUsuario_) l->liberar();
}

std::string TforVentanaCargarHD::elegido() const {
  QListWidgetItem* i = ListaHD->currentItem();
  return i && i->isSelected() ? i->text().toStdString() : std::string();
}

void TforVentanaCargarHD::ListaHDClick() {
  auto* h = dynamic_cast<HorarioDiario*>(listaUsuario_->dameItem(elegido()));
  if (!h) return;
  const auto& v = h->dameValores();
  for (int i = 0; i < 24; ++i) grafico->ponValor(i, v[i]);
}

void TforVentanaCargarHD::Button1Click() {
  marcarCambios();
  accept();
}

void TforVentanaCargarHD::Button2Click() {
  ListaHD->clearSelection();
  ListaHD->setCurrentItem(nullptr);
  reject();
}

// --- save a day profile ------------------------------------------------------------------

TforVentanaGuardarHD::TforVentanaGuardarHD(QWidget* padre, const std::string& nombre,
                                           const std::array<float, 24>& valores, const std::string& tipo)
    : QDialog(padre), valores_(valores), tipo_(tipo) {
  setObjectName("TforVentanaGuardarHD");
  setWindowTitle(QString::fromUtf8("Guardar Horario Diario"));
  resize(453, 404);
  edtNombre = new QLineEdit(q(nombre), this);
  edtNombre->setObjectName("edtNombre");
  Lista = new QListWidget(this);
  Lista->setObjectName("Lista");
  Lista->hide();
  Lista->setEnabled(false);
  Arbol = new QTreeWidget(this);
  Arbol->setObjectName("Arbol");
  Arbol->setHeaderHidden(true);
  Arbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Arbol->setIndentation(19);
  btnAceptar = boton(this, "btnAceptar", "Aceptar");
  Button1 = boton(this, "Button1", "Cancelar");

  auto* rejilla = new QVBoxLayout(this);
  auto* filaNombre = new QHBoxLayout;
  filaNombre->addWidget(new QLabel(QString::fromUtf8("Nombre del Horario:"), this));
  filaNombre->addWidget(edtNombre, 1);
  rejilla->addLayout(filaNombre);
  rejilla->addWidget(new QLabel(QString::fromUtf8("Horarios Existentes:"), this));
  rejilla->addWidget(Arbol, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(btnAceptar);
  botones->addWidget(Button1);
  rejilla->addLayout(botones);

  listaUsuario_ = bdHorariosDiarios::dameListaUsuario();
  listaUsuario_->leerUsuario();
  const std::pair<const char*, const char*> tipos[] = {
      {"Porcentaje", "FRACCIÓN"}, {"Temperaturas", "TEMPERATURA"}, {"ON / OFF", "ON/OFF"}};
  QTreeWidgetItem* nodos[3];
  for (int i = 0; i < 3; ++i) nodos[i] = new QTreeWidgetItem(Arbol, {QString::fromUtf8(tipos[i].first)});
  for (const std::string& n : listaUsuario_->dameNombresLeidos()) {
    Lista->addItem(q(n));
    const std::string t = tipoDe(listaUsuario_->dameItem(n));
    for (int i = 0; i < 3; ++i)
      if (t == tipos[i].second) new QTreeWidgetItem(nodos[i], {q(n)});
  }
  Arbol->expandAll();

  QObject::connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  QObject::connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

TforVentanaGuardarHD::~TforVentanaGuardarHD() {
  if (bdHorariosDiarios* l = bdHorariosDiarios::existente(bdLibreria::kUsuario); l == listaUsuario_) l->liberar();
}

std::string TforVentanaGuardarHD::nombre() const { return edtNombre->text().toStdString(); }

void TforVentanaGuardarHD::btnAceptarClick() {
  const std::string n = nombre();
  // A stored name is matched exactly, both to ask and to replace.
  const bool guardado = !Lista->findItems(q(n), Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty();
  HorarioDiario* destino = nullptr;
  if (guardado) {
    if (plataforma::preguntar("El horario " + n + " ya existe. ¿Desea reemplazarlo?", "Información",
                              plataforma::Botones::SiNo) != plataforma::Respuesta::Si)
      return;
    destino = dynamic_cast<HorarioDiario*>(listaUsuario_->dameItem(n));
  } else {
    if (n.empty()) {
      plataforma::mostrarMensaje("Debe introducir un nombre para el horario", "Información",
                                 plataforma::Icono::Informacion);
      return;
    }
    listaUsuario_->crearHijoNombre(n, HorarioDiario::kTipo, false);
    destino = dynamic_cast<HorarioDiario*>(listaUsuario_->dameItem(n));
  }
  if (destino) {
    destino->ponValores(valores_);
    destino->ponAtributoTexto("Tipo", tipo_);
  }
  if (!listaUsuario_->escribirUsuario()) {
    // A store that did not read has said so itself.
    if (!bdHorarios::almacenIlegible(bdHorariosDiarios::kAlmacen))
      plataforma::mostrarMensaje(
          textoNoEscrito(Directorios::dameInstancia()->dameRutaLibreria(bdHorariosDiarios::kAlmacen)),
          "Información", plataforma::Icono::Aviso);
    return;
  }
  accept();
}

// --- load an annual schedule --------------------------------------------------------------

TforCargarHA::TforCargarHA(QWidget* padre, VistaCargarHA* vista) : QDialog(padre), vista_(vista) {
  setObjectName("TforCargarHA");
  setWindowTitle(QString::fromUtf8("Cargar Horario Anual"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  resize(288, 341);
  ListaHA = new QListWidget(this);
  ListaHA->setObjectName("ListaHA");
  btnAceptar = boton(this, "btnAceptar", "Aceptar");
  btnAceptar->setEnabled(false);
  btnCancelar = boton(this, "btnCancelar", "Cancelar");
  auto* rejilla = new QVBoxLayout(this);
  rejilla->setContentsMargins(40, 40, 40, 20);
  rejilla->addWidget(ListaHA, 1);
  auto* botones = new QHBoxLayout;
  botones->addWidget(btnAceptar);
  botones->addWidget(btnCancelar);
  rejilla->addLayout(botones);
  QObject::connect(ListaHA, &QListWidget::itemSelectionChanged, this, [this] { ListaHAClick(); });
  QObject::connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  QObject::connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

void TforCargarHA::ListaHAClick() { btnAceptar->setEnabled(!ListaHA->selectedItems().isEmpty()); }

void TforCargarHA::btnAceptarClick() {
  if (!vista_->aceptar()) {
    marcarCambios();
    accept();
    return;
  }
  vista_->rellenar();
}

void TforCargarHA::btnCancelarClick() {
  ListaHA->clearSelection();
  ListaHA->setCurrentItem(nullptr);
  reject();
}

VistaCargarHA::VistaCargarHA(const std::string& tipo, const std::string& grupo)
    : tipo_(tipo), grupo_(grupo), formulario_(std::make_unique<TforCargarHA>(nullptr, this)) {}

VistaCargarHA::~VistaCargarHA() = default;

int VistaCargarHA::mostrar() {
  rellenar();
  return formularios::mostrarModal(*formulario_);
}

void VistaCargarHA::rellenar() {
  listaUsuario_ = bdHorariosAnuales::dameListaUsuario();
  listaUsuario_->leerUsuario();
  formulario_->ListaHA->clear();
  for (const std::string& n : listaUsuario_->dameNombresLeidos())
    if (ObjetoBase* h = listaUsuario_->dameItem(n); h && tipoDe(h) == tipo_) formulario_->ListaHA->addItem(q(n));
  formulario_->ListaHAClick();
}

bool VistaCargarHA::aceptar() {
  bdHorariosAnuales* proyecto = bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma);
  const QList<QListWidgetItem*> elegidos = formulario_->ListaHA->selectedItems();
  const std::string nombre = elegidos.isEmpty() ? std::string() : elegidos.front()->text().toStdString();
  if (nombre.empty()) return true;
  if (proyecto->dameItem(nombre)) {
    Error::dameInstancia()->mostrarMensaje("EL horario elegido ya existe en la base de datos de horarios.",
                                           "Información");
    formulario_->ListaHA->clearSelection();
    formulario_->btnAceptar->setEnabled(false);
    return true;
  }
  HorarioAnual* guardado = listaUsuario_ ? listaUsuario_->dameHorario(nombre) : nullptr;
  if (!guardado) return true;
  nombreElegido_ = nombre;
  proyecto->crearHijoNombre(nombre, HorarioAnual::kTipo, false);
  HorarioAnual* copia = proyecto->dameHorario(nombre);
  copia->copiarAtributosDe(guardado);
  if (!guardado->grupoDado() && !grupo_.empty()) copia->ponAtributoTexto("Grupo", grupo_);
  return false;
}

}  // namespace horarios
