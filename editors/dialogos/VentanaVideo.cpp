/*
 * Turns a floor picked in a copied results tree into coloured actors in the dialog's own VTK view
 * and steps them through the 24 hours of a design day. Picking a floor fills parallel lists of
 * scene records, result objects and space actors; leerValores then adds one entry of hourly values
 * per object, so one index means the same space in all of them. Each change of hour goes through
 * irAHora, which clamps it and redraws with dibujarHora. The timer, the step buttons and the
 * variable buttons share the current hour, the values and their range, so values must be read
 * before an hour is drawn.
 */
#include "editors/dialogos/VentanaVideo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <optional>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkJPEGWriter.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>
#include <vtkWindowToImageFilter.h>

#include "core/Directorios.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/escena3d/Vedificio.h"
#include "model/building/Edificio.h"
#include "platform/Escena3D.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "results/ArbolResultados.h"
#include "results/RegistroDia.h"
#include "results/ResEspacio.h"
#include "results/Resultados.h"
#include "results/forms/ModeloArbol.h"

namespace {

// The position in this table is the variable's number and its button's id. Both halves keep the
// same order, because serie picks the load by the number modulo 7 and esInvierno takes the first
// seven as winter; a change of order here has to be made there too.
const char* const kVariables[] = {
    "Rad. Ventanas Inv.",  "Trans. Ventanas Inv.", "Tran. Cerr. Opacos Inv.", "Vent. Infiltración Inv.",
    "Otros Inv.",          "Total Inv.",           "Temperatura Inv.",        "Rad. Ventanas Ver.",
    "Trans. Ventanas Ver.", "Tran. Cerr. Opacos Ver.", "Vent. Infiltración Ver.", "Otros Ver.",
    "Total Ver.",          "Temperatura Ver."};

// The node and its children, texts, icons and data alike.
QStandardItem* copiar(const QStandardItem& nodo) {
  // clone copies an item without its children, hence the recursion below. The item data come
  // along, so elegirPlanta can still get from a copied node to its result object.
  QStandardItem* copia = nodo.clone();
  for (int i = 0; i < nodo.rowCount(); ++i)
    if (const QStandardItem* hijo = nodo.child(i)) copia->appendRow(copiar(*hijo));
  return copia;
}

// The 3D view's scene, when it is the building's.
Vedificio* escenaEdificio() { return dynamic_cast<Vedificio*>(&plataforma::escena3D()); }

// An hour of the playback.
constexpr int kMilisegundosHora = 500;

}  // namespace

// The tree is copied into a model owned by the dialog, so the view never works on the caller's
// items. The form starts with no floor: the playback buttons stay disabled until leerValores finds
// results.
TforVentanaVideo::TforVentanaVideo(QWidget* propietario, const QStandardItemModel& arbol, Resultados* resultados)
    : QDialog(propietario), modelo_(new QStandardItemModel(this)), resultados_(resultados) {
  setObjectName("forVentanaVideo");
  setWindowTitle("Resultados");
  for (int i = 0; i < arbol.rowCount(); ++i)
    if (const QStandardItem* raiz = arbol.item(i)) modelo_->appendRow(copiar(*raiz));

  auto* panel = new QWidget;
  panel->setObjectName("Panel1");
  Arbol = new QTreeView(panel);
  Arbol->setObjectName("Arbol");
  Arbol->setHeaderHidden(true);
  Arbol->setModel(modelo_);
  Arbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* barra = new QWidget(panel);
  barra->setObjectName("Panel2");
  auto* botones = new QHBoxLayout(barra);
  auto boton = [barra, botones](const char* nombre, const char* texto, const char* pista) {
    auto* b = new QToolButton(barra);
    b->setObjectName(nombre);
    b->setText(QString::fromUtf8(texto));
    b->setToolTip(QString::fromUtf8(pista));
    // Until a floor with results is picked.
    b->setEnabled(false);
    botones->addWidget(b);
    return b;
  };
  // The creation order is the order on screen, left to right: first hour, back, play, forward. The
  // numbers in the names do not follow it.
  SpeedButton3 = boton("SpeedButton3", "|<", "Primera hora");
  SpeedButton4 = boton("SpeedButton4", "<", "Hora anterior");
  SpeedButton1 = boton("SpeedButton1", "▶", "Reproducir el día");
  SpeedButton2 = boton("SpeedButton2", ">", "Hora siguiente");
  auto* capaPanel = new QVBoxLayout(panel);
  capaPanel->setContentsMargins(0, 0, 0, 0);
  capaPanel->addWidget(Arbol, 1);
  capaPanel->addWidget(barra);

  PageControl1 = new QTabWidget;
  PageControl1->setObjectName("PageControl1");
  Ventana = new BCBvtkRenderWindow;
  Ventana->setObjectName("Ventana");
  Ventana->ponColor(Qt::black);
  PageControl1->addTab(Ventana, "Video");
  auto* opciones = new QWidget;
  auto* grupo = new QGroupBox("Variables", opciones);
  grupo->setObjectName("RG");
  RG = new QButtonGroup(this);
  auto* rejilla = new QGridLayout(grupo);
  for (int i = 0; i < static_cast<int>(std::size(kVariables)); ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(kVariables[i]), grupo);
    // The id given here is what checkedId returns later as the variable's number. The grid fills
    // by columns, winter left and summer right: number 9 lands in row 2, column 1, beside its
    // winter counterpart, number 2.
    RG->addButton(r, i);
    rejilla->addWidget(r, i % 7, i / 7);
  }
  RG->button(0)->setChecked(true);
  cbFotos = new QCheckBox("Generar fotos", opciones);
  cbFotos->setObjectName("cbFotos");
  auto* capaOpciones = new QVBoxLayout(opciones);
  capaOpciones->addWidget(grupo);
  capaOpciones->addWidget(cbFotos);
  capaOpciones->addStretch(1);
  PageControl1->addTab(opciones, "Opciones");

  auto* division = new QSplitter(this);
  division->setObjectName("Splitter1");
  division->addWidget(panel);
  division->addWidget(PageControl1);
  division->setSizes({150, 500});
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(division);
  resize(650, 450);

  textoHora_ = vtkSmartPointer<vtkTextActor>::New();
  textoHora_->SetInput("Hora");
  textoHora_->SetDisplayPosition(5, 5);
  textoHora_->GetTextProperty()->SetColor(1, 1, 1);
  // The caption is a 2D actor added once; elegirPlanta removes just the floor, space and outline
  // actors, so it survives a change of floor.
  Ventana->GetRenderer()->AddActor2D(textoHora_);

  reloj_ = new QTimer(this);
  reloj_->setInterval(kMilisegundosHora);
  // Each tick advances first and pictures afterwards, so the photo shows the new hour. From hour
  // 0, 23 ticks reach hour 23, which stays on screen for one more interval before the next tick
  // stops the clock and puts the play sign back.
  connect(reloj_, &QTimer::timeout, this, [this] {
    if (hora_ >= 23) {
      reloj_->stop();
      SpeedButton1->setText(QString::fromUtf8("▶"));
      return;
    }
    irAHora(hora_ + 1);
    if (cbFotos->isChecked()) guardarFoto();
  });
  connect(Arbol, &QTreeView::clicked, this, [this](const QModelIndex& i) { ArbolClick(i); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { irAHora(0); });
  // Going below 0 here, or above 23 in the forward button, is harmless because irAHora clamps the
  // hour: back from hour 0 stays at 0. These buttons leave the clock running, so playback carries
  // on from the hour they set.
  connect(SpeedButton4, &QToolButton::clicked, this, [this] { irAHora(hora_ - 1); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { irAHora(hora_ + 1); });
  // Another variable brings other values and another range, and perhaps the other design day, so
  // the values are read again before drawing. The hour on screen is kept.
  connect(RG, &QButtonGroup::idClicked, this, [this](int) {
    leerValores();
    dibujarHora();
  });
}

TforVentanaVideo::~TforVentanaVideo() = default;

vtkTextActor* TforVentanaVideo::textoHora() const { return textoHora_; }

void TforVentanaVideo::ArbolClick(const QModelIndex& indice) {
  QStandardItem* nodo = modelo_->itemFromIndex(indice);
  QStandardItem* padre = nodo ? nodo->parent() : nullptr;
  // Accepts second-level nodes alone: a root has no parent, and a space's node has a grandparent.
  // Clicking either leaves the current floor as it is.
  if (!padre || padre->parent() || padre->text() != Resultados::kNodoEdificio) return;
  elegirPlanta(*nodo);
}

void TforVentanaVideo::elegirPlanta(QStandardItem& nodo) {
  const std::string nombre = nodo.text().toStdString();
  if (nombre.empty()) return;
  ObjetoBase* planta = Edificio::dameInstancia()->buscarPorNombre(nombre);
  // The name is looked up before anything is cleared, so a node that matches no object leaves the
  // present picture and playback untouched.
  if (!planta) return;
  reloj_->stop();
  SpeedButton1->setText(QString::fromUtf8("▶"));
  vtkRenderer* renderer = Ventana->GetRenderer();
  // The renderer holds its own references to the actors, so they must be taken out of it before
  // the lists are emptied; otherwise the former floor would stay in the picture.
  if (planta_) renderer->RemoveActor(planta_);
  for (const auto& a : espacios_) renderer->RemoveActor(a);
  for (const auto& a : contornos_) renderer->RemoveActor(a);
  planta_ = nullptr;
  espacios_.clear();
  contornos_.clear();
  registros_.clear();
  objetos_.clear();
  Vedificio* escena = escenaEdificio();
  if (!escena) return;
  escena->restaurarColores();
  nombrePlanta_ = nombre;
  // The floor is drawn white by an actor of its own, its spaces over it by
  // theirs.
  if (const poligono* suyo = escena->buscarPoligono(planta->dameCodigoUnico())) {
    planta_ = escena->actorDe(*suyo, Parte::Superficie);
    planta_->GetProperty()->SetColor(1, 1, 1);
    renderer->AddActor(planta_);
  }
  for (int i = 0; i < nodo.rowCount(); ++i) {
    QStandardItem* hijo = nodo.child(i);
    ObjetoBase* espacio = hijo ? planta->buscarPorNombre(hijo->text().toStdString()) : nullptr;
    const poligono* registro = espacio ? escena->buscarPoligono(espacio->dameCodigoUnico()) : nullptr;
    // A child that is no space of this floor, or has no scene record, is skipped before any list
    // grows, which keeps the lists aligned. A space without a result object does get an entry, a
    // null one, and is drawn grey.
    if (!registro) continue;
    registros_.push_back(registro);
    objetos_.push_back(resultados_ ? resultados_->dameObjeto(arbol::nodo(hijo)) : nullptr);
    vtkSmartPointer<vtkActor> actor = escena->actorDe(*registro, Parte::Superficie);
    // An empty actor draws nothing but holds the place, so espacios_ keeps the same indices as
    // registros_ and valores_. Outlines are never looked up by index, so contornos_ may be
    // shorter.
    if (!actor) actor = vtkSmartPointer<vtkActor>::New();
    // Opaque over the white floor, each room framed by its outline.
    actor->GetProperty()->SetOpacity(1);
    espacios_.push_back(actor);
    renderer->AddActor(actor);
    vtkSmartPointer<vtkActor> contorno = escena->actorDe(*registro, Parte::Contorno);
    if (contorno) {
      contorno->GetProperty()->SetColor(0, 0, 0);
      contorno->GetProperty()->SetOpacity(1);
      contornos_.push_back(contorno);
      renderer->AddActor(contorno);
    }
  }
  // Seen from above, north up, the whole floor in the picture.
  vtkCamera* camara = renderer->GetActiveCamera();
  // These three calls fix only the direction of view, straight down the z axis with y upwards.
  // ResetCamera keeps that direction and moves the camera to fit the visible actors, so it has to
  // come after they are added.
  camara->SetFocalPoint(0, 0, 0);
  camara->SetPosition(0, 0, 1);
  camara->SetViewUp(0, 1, 0);
  renderer->ResetCamera();
  // The values come first: irAHora draws at once and needs them and their range.
  leerValores();
  irAHora(0);
}

// Adds up the series that make up one load, hour by hour. Variables 2 and 9 both give case 2, as
// the season lies in the day passed in, not in the sum. A load of 500 W in a space of 20 m² gives
// 25 W/m²; an area of zero or less gives 0 instead of a division by zero. Temperature, case 6, is
// not divided.
std::array<float, 24> TforVentanaVideo::serie(const RegistroDia& dia, int variable, float area) {
  using S = RegistroDia::Serie;
  std::array<float, 24> v{};
  const int k = variable % 7;
  for (int h = 0; h < 24; ++h) {
    const auto x = [&](S s) { return dia.valor(s, h); };
    float w = 0;
    switch (k) {
      case 0: w = x(S::RV); break;
      case 1: w = x(S::CV); break;
      case 2: w = x(S::ME) + x(S::CU) + x(S::SU) + x(S::MI) + x(S::PT); break;
      case 3: w = x(S::Inf_S) + x(S::Inf_L) + x(S::Ven_S) + x(S::Ven_L); break;
      case 4: w = x(S::Ocu_S) + x(S::Ocu_L) + x(S::Ilu) + x(S::Equ_S) + x(S::Equ_L); break;
      case 5: w = x(S::Q_T); break;
      default: w = x(S::T); break;
    }
    v[static_cast<std::size_t>(h)] = k == 6 ? w : (area > 0 ? w / area : 0.0f);
  }
  return v;
}

std::array<double, 3> TforVentanaVideo::color(float valor, float minimo, float maximo) {
  // Places the value in the range from 0 to 1; the comparison also avoids dividing by zero when
  // all values are equal. With a range of 20 to 28, a value of 22 gives t = 0.25 and the colour
  // (0.25, 0.1, 0.75). Green peaks at 0.2 in the middle and vanishes at both ends.
  const double t = maximo > minimo ? std::clamp((valor - minimo) / (maximo - minimo), 0.0f, 1.0f) : 0.5;
  return {t, 0.2 * (1 - std::abs(2 * t - 1)), 1 - t};
}

// One range serves all the spaces and all 24 hours, so a colour means the same value throughout
// the playback.
void TforVentanaVideo::leerValores() {
  valores_.clear();
  conValores_ = false;
  // checkedId is -1 when no button is checked; the first variable is then used.
  const int variable = std::max(0, RG->checkedId());
  for (ObjetoBase* o : objetos_) {
    auto* e = dynamic_cast<ResEspacio*>(o);
    const RegistroDia dia = !e ? RegistroDia{}
                            : esInvierno(variable) ? e->leerDiaTVCalefaccion(12, CriterioPunta::local)
                                                   : e->leerDiaTVRefrigeracion(12, CriterioPunta::local);
    // The empty entry keeps valores_ in step with espacios_. This test also protects e->area
    // below, since a null e comes with a default RegistroDia, which must count as not read.
    if (!dia.leido) {
      valores_.push_back(std::nullopt);
      continue;
    }
    const std::array<float, 24> v = serie(dia, variable, e->area);
    // The range starts from the first real value, not from 0: temperatures between 20 and 26 would
    // otherwise be spread over 0 to 26 and look nearly alike.
    if (!conValores_) minimo_ = maximo_ = v[0];
    conValores_ = true;
    for (float x : v) {
      minimo_ = std::min(minimo_, x);
      maximo_ = std::max(maximo_, x);
    }
    valores_.push_back(v);
  }
  for (QToolButton* b : {SpeedButton3, SpeedButton4, SpeedButton1, SpeedButton2}) b->setEnabled(conValores_);
}

void TforVentanaVideo::irAHora(int hora) {
  // hora_ is set here and nowhere else after its initial 0, so it stays within 0 to 23 and can
  // index the 24 values directly.
  hora_ = std::clamp(hora, 0, 23);
  dibujarHora();
}

void TforVentanaVideo::dibujarHora() {
  const int variable = std::max(0, RG->checkedId());
  for (std::size_t i = 0; i < espacios_.size(); ++i) {
    // A space without results stays grey.
    std::array<double, 3> c{0.6, 0.6, 0.6};
    if (i < valores_.size() && valores_[i]) c = color((*valores_[i])[static_cast<std::size_t>(hora_)], minimo_, maximo_);
    espacios_[i]->GetProperty()->SetColor(c[0], c[1], c[2]);
  }
  std::string texto = "Hora " + std::to_string(hora_) + ":00";
  // Without values the range may be left over from an earlier reading, so the caption then gives
  // the hour alone.
  if (conValores_) {
    const char* unidad = variable % 7 == 6 ? " ºC" : " W/m²";
    texto += "   " + RG->button(variable)->text().toStdString() + ": de " +
             plataforma::formatoDecimales(minimo_, 1) + " a " + plataforma::formatoDecimales(maximo_, 1) + unidad;
  }
  textoHora_->SetInput(texto.c_str());
  Ventana->dibujar();
}

bool TforVentanaVideo::reproduciendo() const { return reloj_->isActive(); }

void TforVentanaVideo::SpeedButton1Click() {
  if (!conValores_) return;
  if (reloj_->isActive()) {
    reloj_->stop();
    SpeedButton1->setText(QString::fromUtf8("▶"));
    return;
  }
  // At the last hour the first tick would just stop the clock, so play starts the day again.
  if (hora_ >= 23) irAHora(0);
  // The starting hour is pictured here because the tick advances before it takes its photo;
  // without this, hour 0 would be missing from a full day.
  if (cbFotos->isChecked()) guardarFoto();
  SpeedButton1->setText(QString::fromUtf8("❚❚"));
  reloj_->start();
}

void TforVentanaVideo::guardarFoto() {
  vtkRenderWindow* ventana = Ventana->GetRenderWindow();
  if (!ventana) return;
  char hora[8];
  // Two digits keep the files in hour order when sorted by name: hour 7 gives "07", before "10".
  std::snprintf(hora, sizeof hora, "%02d", hora_);
  const std::string ruta = plataforma::rutaParaEscribir(Directorios::dameInstancia()->dameRutaDocumentos(
                                                            "Video " + nombrePlanta_ + " " + hora + ".jpg"))
                               .string();
  auto captura = vtkSmartPointer<vtkWindowToImageFilter>::New();
  captura->SetInput(ventana);
  // Reads the back buffer, where the scene is rendered, rather than the front one, which can
  // include whatever covers the window on screen.
  captura->ReadFrontBufferOff();
  captura->Update();
  auto escritor = vtkSmartPointer<vtkJPEGWriter>::New();
  escritor->SetFileName(ruta.c_str());
  escritor->SetInputConnection(captura->GetOutputPort());
  escritor->Write();
  // Only pictures written without error enter the list.
  if (escritor->GetErrorCode() == 0) fotos_.push_back(ruta);
}

// Accepting, rejecting and closing the window all end in done, so one override covers them. The
// clock is stopped because it would otherwise go on ticking in a hidden dialog for as long as the
// object lives.
void TforVentanaVideo::done(int resultado) {
  reloj_->stop();
  if (Vedificio* escena = escenaEdificio()) escena->restaurarColores();
  QDialog::done(resultado);
}
