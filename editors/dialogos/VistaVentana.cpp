#include "editors/dialogos/VistaVentana.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Error.h"
#include "core/Idioma.h"
#include "editing/Ventanas.h"
#include "editors/dialogos/ControlesElemento.h"
#include "library/bdHuecos.h"
#include "model/building/Edificio.h"
#include "model/envelope/Muro.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

AbrirSolYSombra& solYSombra() {
  static AbrirSolYSombra abrir;
  return abrir;
}

QLineEdit* edicion(QWidget* padre, const char* nombre) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(nombre);
  e->setMaximumWidth(70);
  e->setAlignment(Qt::AlignRight);
  return e;
}

QLabel* etiqueta(QWidget* padre, const char* texto, const char* nombre = nullptr) {
  auto* l = new QLabel(QString::fromUtf8(texto), padre);
  if (nombre) l->setObjectName(nombre);
  return l;
}

// Rows of a caption, an edit and its unit.
void filas(QGridLayout* rejilla, QWidget* padre, int desde,
           const std::vector<std::tuple<const char*, QLineEdit*, const char*>>& f) {
  int i = desde;
  for (auto [texto, e, unidad] : f) {
    rejilla->addWidget(etiqueta(padre, texto), i, 0);
    rejilla->addWidget(e, i, 1);
    if (unidad) rejilla->addWidget(etiqueta(padre, unidad), i, 2);
    ++i;
  }
}

QGroupBox* grupo(QWidget* padre, const char* titulo, const char* nombre,
                 const std::vector<std::tuple<const char*, QLineEdit*, const char*>>& f) {
  auto* g = new QGroupBox(QString::fromUtf8(titulo), padre);
  g->setObjectName(nombre);
  auto* rejilla = new QGridLayout(g);
  filas(rejilla, g, 0, f);
  return g;
}

// The term of the language for a window: "Hueco", or "Vano" in Chilean
// Spanish (a language without one takes the design's).
std::string termino() {
  const std::string t = Idioma::dameInstancia()->traducir("Hueco");
  return t.empty() ? "Hueco" : t;
}

// The fins page's explanatory drawing: the window in elevation with the
// overhang above it and a fin on each side, and the lengths that place them
// (the depths D and the overhang's angle stand out of the wall).
QPixmap dibujoSalientes() {
  QPixmap dibujo(330, 210);
  dibujo.fill(Qt::white);
  QPainter p(&dibujo);
  p.setRenderHint(QPainter::Antialiasing);
  QFont letra("DejaVu Sans");
  letra.setPixelSize(10);
  p.setFont(letra);
  const QColor tinta(0x20, 0x20, 0x20), vidrio(0x9f, 0xd3, 0xf0), saliente(0x9e, 0x9e, 0x9e);
  const QRectF hueco(120, 80, 90, 90);
  p.fillRect(hueco, vidrio);
  p.setPen(QPen(tinta, 1));
  p.drawRect(hueco);
  p.drawText(hueco, Qt::AlignCenter, "Hueco");
  // Overhang from OA left of the window's top-left corner, OB above it, W wide.
  const QRectF voladizo(100, 50, 150, 8);
  // Fins: A beside the window, B below its top, H high.
  const QRectF izquierda(92, 92, 8, 90), derecha(228, 88, 8, 86);
  for (const QRectF& r : {voladizo, izquierda, derecha}) p.fillRect(r, saliente);
  auto cota = [&](QPointF a, QPointF b, const char* t, QPointF donde) {
    p.setPen(QPen(tinta, 1));
    p.drawLine(a, b);
    for (QPointF e : {a, b}) p.drawEllipse(e, 1.5, 1.5);
    p.drawText(donde, t);
  };
  cota({100, 40}, {120, 40}, "OA", {96, 36});
  cota({255, 58}, {255, 80}, "OB", {259, 72});
  cota({100, 30}, {250, 30}, "OW", {168, 26});
  cota({100, 188}, {120, 188}, "LA", {102, 202});
  cota({82, 80}, {82, 92}, "LB", {60, 90});
  cota({82, 92}, {82, 182}, "LH", {60, 140});
  cota({210, 188}, {228, 188}, "RA", {210, 202});
  cota({246, 80}, {246, 88}, "RB", {250, 88});
  cota({246, 88}, {246, 174}, "RH", {250, 134});
  p.drawText(QPointF(6, 14), QString::fromUtf8("D: salida de cada elemento respecto al muro"));
  p.drawText(QPointF(6, 206), QString::fromUtf8("Alzado"));
  return dibujo;
}

bool chileno() { return Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno; }

}  // namespace

float radianes(float grados) { return grados * 3.141592f / 180.0f; }

GeometriaVentana geometriaVentana(Ventana& v, float anguloEdificio) {
  return geometriaVentana(
      [&v](const char* n) {
        float x = 0;
        v.dameAtributoReal(n, x);
        return x;
      },
      anguloEdificio);
}

GeometriaVentana geometriaVentana(const std::function<float(const char*)>& real, float anguloEdificio) {
  return {real("Anchura"), real("Altura"), real("longOA"),   real("longOB"),     real("longOD"),
          radianes(real("Angulo")),        real("longOW"),   real("longLA"),     real("longLB"),
          real("longLD"),  real("longLH"), real("longRA"),   real("longRB"),     real("longRD"),
          real("longRH"),  real("Retranqueo"),               radianes(anguloEdificio)};
}

AbrirSolYSombra instalarSolYSombra(AbrirSolYSombra abrir) {
  AbrirSolYSombra antes = std::move(solYSombra());
  solYSombra() = std::move(abrir);
  return antes;
}

bool haySolYSombra() { return static_cast<bool>(solYSombra()); }

// --- The form --------------------------------------------------------------------------

TforVentanaVentana::TforVentanaVentana(QWidget* propietario, Vista* v) : QDialog(propietario), vista(v) {
  setObjectName("forVentanaVentana");
  setWindowTitle("Hueco");
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
  setProperty("ayuda", 85);
  pcVentana = new QTabWidget(this);
  pcVentana->setObjectName("pcVentana");
  pcVentana->setUsesScrollButtons(false);

  // --- Window properties.
  tsPropiedades = new QWidget(pcVentana);
  tsPropiedades->setObjectName("tsPropiedades");
  edNombre = new QLineEdit(tsPropiedades);
  edNombre->setObjectName("edNombre");
  edX = edicion(tsPropiedades, "edX");
  edY = edicion(tsPropiedades, "edY");
  edRetranqueo = edicion(tsPropiedades, "edRetranqueo");
  edAltura = edicion(tsPropiedades, "edAltura");
  edAnchura = edicion(tsPropiedades, "edAnchura");
  lbDefinicionHueco = etiqueta(tsPropiedades, "Definición de hueco", "lbDefinicionHueco");
  lbTipoHueco = etiqueta(tsPropiedades, "Tipo de hueco", "lbTipoHueco");
  cbHueco = new QComboBox(tsPropiedades);
  cbHueco->setObjectName("cbHueco");
  cbHueco->setMinimumWidth(260);
  lbCoeficiente = etiqueta(tsPropiedades, "Coeficiente de corrección por dispositivo de sombra estacional",
                           "lbCoeficiente");
  bvLinea = new QFrame(tsPropiedades);
  bvLinea->setObjectName("bvLinea");
  bvLinea->setFrameShape(QFrame::HLine);
  bvLinea->setFrameShadow(QFrame::Sunken);
  lbInvierno = etiqueta(tsPropiedades, "Invierno", "lbInvierno");
  lbVerano = etiqueta(tsPropiedades, "Verano", "lbVerano");
  lbFactorSolar = etiqueta(tsPropiedades, "Corrector del Factor Solar", "lbFactorSolar");
  lbTransmisividad = etiqueta(tsPropiedades, "Corrector de Transmitancia Térmica", "lbTransmisividad");
  edTransmisividadInvierno = edicion(tsPropiedades, "edTransmisividadInvierno");
  edTransmisividadVerano = edicion(tsPropiedades, "edTransmisividadVerano");
  edConductanciaInvierno = edicion(tsPropiedades, "edConductanciaInvierno");
  edConductanciaVerano = edicion(tsPropiedades, "edConductanciaVerano");
  // Shown by no edition: the shutter is read only, the two year-round
  // correctors are written back as they came.
  cbPersiana = new QComboBox(tsPropiedades);
  cbPersiana->setObjectName("cbPersiana");
  cbPersiana->setEnabled(false);
  cbPersiana->hide();
  edTransmisividad = edicion(tsPropiedades, "edTransmisividad");
  edTransmisividad->setEnabled(false);
  edTransmisividad->hide();
  edConductancia = edicion(tsPropiedades, "edConductancia");
  edConductancia->setEnabled(false);
  edConductancia->hide();
  {
    auto* capa = new QVBoxLayout(tsPropiedades);
    auto* nombre = new QHBoxLayout;
    nombre->addWidget(etiqueta(tsPropiedades, "Nombre:"));
    nombre->addWidget(edNombre, 1);
    capa->addLayout(nombre);
    capa->addWidget(lbDefinicionHueco);
    auto* medidas = new QGridLayout;
    filas(medidas, tsPropiedades, 0,
          {{"X:", edX, "m"}, {"Y:", edY, "m"}, {"Retranqueo:", edRetranqueo, "m"}});
    auto* medidas2 = new QGridLayout;
    filas(medidas2, tsPropiedades, 0, {{"Altura:", edAltura, "m"}, {"Anchura:", edAnchura, "m"}});
    auto* fila = new QHBoxLayout;
    fila->addLayout(medidas);
    fila->addSpacing(30);
    fila->addLayout(medidas2);
    fila->addStretch(1);
    capa->addLayout(fila);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(lbTipoHueco);
    tipo->addWidget(cbHueco, 1);
    capa->addLayout(tipo);
    capa->addWidget(lbCoeficiente);
    capa->addWidget(bvLinea);
    auto* correctores = new QGridLayout;
    correctores->addWidget(lbInvierno, 0, 1, Qt::AlignCenter);
    correctores->addWidget(lbVerano, 0, 2, Qt::AlignCenter);
    correctores->addWidget(lbFactorSolar, 1, 0);
    correctores->addWidget(edTransmisividadInvierno, 1, 1);
    correctores->addWidget(edTransmisividadVerano, 1, 2);
    correctores->addWidget(lbTransmisividad, 2, 0);
    correctores->addWidget(edConductanciaInvierno, 2, 1);
    correctores->addWidget(edConductanciaVerano, 2, 2);
    correctores->setColumnStretch(3, 1);
    capa->addLayout(correctores);
    capa->addStretch(1);
  }
  pcVentana->addTab(tsPropiedades, "Propiedades del hueco");

  // --- Fins and overhang.
  TabSheet2 = new QWidget(pcVentana);
  TabSheet2->setObjectName("TabSheet2");
  edLD = edicion(TabSheet2, "edLD");
  edLA = edicion(TabSheet2, "edLA");
  edLB = edicion(TabSheet2, "edLB");
  edLH = edicion(TabSheet2, "edLH");
  edOD = edicion(TabSheet2, "edOD");
  edOA = edicion(TabSheet2, "edOA");
  edOB = edicion(TabSheet2, "edOB");
  edOW = edicion(TabSheet2, "edOW");
  edAngulo = edicion(TabSheet2, "edAngulo");
  edRD = edicion(TabSheet2, "edRD");
  edRA = edicion(TabSheet2, "edRA");
  edRB = edicion(TabSheet2, "edRB");
  edRH = edicion(TabSheet2, "edRH");
  {
    auto* capa = new QHBoxLayout;
    capa->addWidget(grupo(TabSheet2, "Saliente Lateral Izquierdo", "gbIzquierdo",
                          {{"Longitud LD:", edLD, "m"}, {"Longitud LA:", edLA, "m"},
                           {"Longitud LB:", edLB, "m"}, {"Longitud LH:", edLH, "m"}}),
                    0, Qt::AlignTop);
    QGroupBox* voladizo = grupo(TabSheet2, "Voladizo", "gbVoladizo",
                                {{"Longitud OD:", edOD, "m"}, {"Longitud OA:", edOA, "m"},
                                 {"Longitud OB:", edOB, "m"}, {"Longitud OW:", edOW, "m"},
                                 {"Ángulo:", edAngulo, "grad."}});
    // What the angle measures: the overhang's plate from the wall's plane.
    const QString medida = QString::fromUtf8("0: en el plano del muro; 90: horizontal, perpendicular al muro");
    edAngulo->setToolTip(medida);
    auto* nota = etiqueta(voladizo, "", "lbAnguloVoladizo");
    nota->setText(QString::fromUtf8("0 = en el plano del muro\n90 = perpendicular al muro"));
    nota->setToolTip(medida);
    static_cast<QGridLayout*>(voladizo->layout())->addWidget(nota, 5, 0, 1, 3);
    capa->addWidget(voladizo, 0, Qt::AlignTop);
    capa->addWidget(grupo(TabSheet2, "Saliente Lateral Derecho", "gbDerecho",
                          {{"Longitud RD:", edRD, "m"}, {"Longitud RA:", edRA, "m"},
                           {"Longitud RB:", edRB, "m"}, {"Longitud RH:", edRH, "m"}}),
                    0, Qt::AlignTop);
    auto* pagina = new QVBoxLayout(TabSheet2);
    pagina->addLayout(capa);
    auto* dibujo = etiqueta(TabSheet2, "", "imgSalientes");
    dibujo->setPixmap(dibujoSalientes());
    dibujo->setAlignment(Qt::AlignCenter);
    pagina->addWidget(dibujo, 1);
  }
  pcVentana->addTab(TabSheet2, "Salientes laterales y voladizos");

  // --- Louvres.
  tsLamas = new QWidget(pcVentana);
  tsLamas->setObjectName("tsLamas");
  rgLamas = new QGroupBox("Tipo de lama", tsLamas);
  rgLamas->setObjectName("rgLamas");
  rbNinguno = new QRadioButton("Ninguno", rgLamas);
  rbNinguno->setObjectName("rbNinguno");
  rbHorizontal = new QRadioButton("Horizontal", rgLamas);
  rbHorizontal->setObjectName("rbHorizontal");
  rbVertical = new QRadioButton("Vertical", rgLamas);
  rbVertical->setObjectName("rbVertical");
  auto* tipos = new QButtonGroup(rgLamas);
  auto* capaTipos = new QVBoxLayout(rgLamas);
  for (QRadioButton* b : {rbNinguno, rbHorizontal, rbVertical}) {
    tipos->addButton(b);
    capaTipos->addWidget(b);
  }
  rbNinguno->setChecked(true);
  edAnchoLama = edicion(tsLamas, "edAnchoLama");
  edDistanciaLama = edicion(tsLamas, "edDistanciaLama");
  edAnguloLama = edicion(tsLamas, "edAnguloLama");
  edTransmisividadLama = edicion(tsLamas, "edTransmisividadLama");
  edReflectividadLama = edicion(tsLamas, "edReflectividadLama");
  {
    auto* geometria = new QGroupBox("Geometría", tsLamas);
    geometria->setObjectName("gbGeometria");
    auto* g = new QGridLayout(geometria);
    auto* opticas = new QGroupBox("Propiedades ópticas", tsLamas);
    opticas->setObjectName("gbOpticas");
    auto* o = new QGridLayout(opticas);
    const std::tuple<QGridLayout*, QWidget*, const char*, QLineEdit*, const char*, const char*, const char*>
        lamas[] = {{g, geometria, "Ancho (L)", edAnchoLama, "m", "Label12", "Label53"},
                   {g, geometria, "Distancia (D)", edDistanciaLama, "m", "Label19", "Label54"},
                   {g, geometria, "Ángulo", edAnguloLama, "grad.", "Label20", "Label55"},
                   {o, opticas, "Transmisividad", edTransmisividadLama, nullptr, "Label21", nullptr},
                   {o, opticas, "Reflectividad", edReflectividadLama, nullptr, "Label22", nullptr}};
    int fila = 0;
    for (auto [rejilla, padre, texto, e, unidad, nombre, nombreUnidad] : lamas) {
      const int f = rejilla == g ? fila : fila - 3;
      QLabel* l = etiqueta(padre, texto, nombre);
      rejilla->addWidget(l, f, 0);
      rejilla->addWidget(e, f, 1);
      etiquetasLamas.push_back(l);
      if (unidad) {
        QLabel* u = etiqueta(padre, unidad, nombreUnidad);
        rejilla->addWidget(u, f, 2);
        etiquetasLamas.push_back(u);
      }
      ++fila;
    }
    imagen = etiqueta(tsLamas, "", "imagen");
    imagen->setAlignment(Qt::AlignCenter);
    imagen->setMinimumSize(200, 150);
    auto* capa = new QGridLayout(tsLamas);
    capa->addWidget(rgLamas, 0, 0);
    capa->addWidget(geometria, 1, 0);
    capa->addWidget(opticas, 2, 0);
    capa->addWidget(imagen, 0, 1, 3, 1);
    capa->setRowStretch(3, 1);
  }
  pcVentana->addTab(tsLamas, "Dispositivos basados en Lamas");
  elegirLamas("Ninguno");
  connect(rbNinguno, &QRadioButton::clicked, this, [this] { elegirLamas("Ninguno"); });
  connect(rbHorizontal, &QRadioButton::clicked, this, [this] { elegirLamas("Horizontal"); });
  connect(rbVertical, &QRadioButton::clicked, this, [this] { elegirLamas("Vertical"); });

  // --- Buttons.
  Button1 = new QPushButton("Aceptar", this);
  Button1->setObjectName("Button1");
  Button1->setDefault(true);
  btnAnimacion = new QPushButton("Animación", this);
  btnAnimacion->setObjectName("btnAnimacion");
  btnAnimacion->hide();
  btnCancelar = new QPushButton("Cancelar", this);
  btnCancelar->setObjectName("btnCancelar");
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(Button1);
  botones->addWidget(btnAnimacion);
  botones->addWidget(btnCancelar);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(pcVentana);
  capa->addLayout(botones);

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnAnimacion, &QPushButton::clicked, this, [this] {
    if (animacion) animacion();
  });
  connect(pcVentana, &QTabWidget::currentChanged, this, [this](int p) { paginaMostrada(p); });
}

void TforVentanaVentana::elegirLamas(const std::string& tipo) {
  const bool con = tipo != "Ninguno";
  for (QLineEdit* e : {edAnchoLama, edDistanciaLama, edAnguloLama, edTransmisividadLama, edReflectividadLama})
    e->setEnabled(con);
  for (QLabel* l : etiquetasLamas) l->setEnabled(con);
  if (con) controles::mostrarImagen(*imagen, tipo + ".jpg");
  else controles::quitarImagen(*imagen);
  QRadioButton* boton = tipo == "Ninguno" ? rbNinguno : tipo == "Horizontal" ? rbHorizontal : rbVertical;
  boton->setChecked(true);
}

std::string TforVentanaVentana::tipoLamas() const {
  if (rbNinguno->isChecked()) return "Ninguno";
  if (rbHorizontal->isChecked()) return "Horizontal";
  return "Vertical";
}

std::vector<std::pair<const char*, QLineEdit*>> TforVentanaVentana::ediciones() const {
  return {{"X", edX},
          {"Y", edY},
          {"Retranqueo", edRetranqueo},
          {"Altura", edAltura},
          {"Anchura", edAnchura},
          {"Transmisividad", edTransmisividad},
          {"TransmisividadInvierno", edTransmisividadInvierno},
          {"TransmisividadVerano", edTransmisividadVerano},
          {"Conductancia", edConductancia},
          {"ConductanciaInvierno", edConductanciaInvierno},
          {"ConductanciaVerano", edConductanciaVerano},
          {"longLD", edLD},
          {"longLH", edLH},
          {"longLA", edLA},
          {"longLB", edLB},
          {"longOD", edOD},
          {"longOW", edOW},
          {"longOA", edOA},
          {"longOB", edOB},
          {"longRD", edRD},
          {"longRH", edRH},
          {"longRA", edRA},
          {"longRB", edRB},
          {"Angulo", edAngulo}};
}

std::vector<std::pair<const char*, QLineEdit*>> TforVentanaVentana::edicionesLamas() const {
  return {{"Ancho lama", edAnchoLama},
          {"Distancia lama", edDistanciaLama},
          {"Angulo lama", edAnguloLama},
          {"Transmisividad lama", edTransmisividadLama},
          {"Reflectividad lama", edReflectividadLama}};
}

void TforVentanaVentana::Button1Click() {
  if (vista && controles::aceptarFormulario(*vista)) accept();
}

void TforVentanaVentana::paginaMostrada(int) {
  if (vista) vista->actualizarFormulario();
}

// --- The presenter ---------------------------------------------------------------------

VistaVentana::VistaVentana(Ventana& ventana, QWidget* propietario) : VistaElemento(ventana, propietario) {
  formulario_->animacion = [this] { mostrarAnimacion(); };
}

int VistaVentana::mostrar() {
  const Ventana::Valores antes = elemento_.dameValores();
  const std::string nombre = elemento_.dameNombre();
  const int resultado = VistaElemento::mostrar();
  if (resultado != QDialog::Accepted) {
    elemento_.ponValores(antes);
    elemento_.ponNombre(nombre);
    elemento_.calcularGeometria();
  }
  return resultado;
}

void VistaVentana::rellenar() {
  TforVentanaVentana& f = *formulario_;
  controles::rellenarEdicion(*f.edNombre, elemento_, "Nombre");
  f.setWindowTitle(q(termino() + " - " + elemento_.dameNombre()));
  for (auto [atributo, e] : f.ediciones()) controles::rellenarEdicion(*e, elemento_, atributo);
  const std::string persiana = controles::texto(elemento_, "Persiana");
  controles::rellenarLista(*f.cbPersiana, {persiana}, persiana, controles::estado(elemento_, "Persiana"));
  controles::rellenarLista(*f.cbHueco, controles::nombresDe(bdHuecos::dameInstancia(bdLibreria::kPrograma)),
                           controles::texto(elemento_, "Hueco"), controles::estado(elemento_, "Hueco"));
  const std::string lamas = controles::texto(elemento_, "Tipo lama");
  f.elegirLamas(lamas == "Ninguno" || lamas == "Horizontal" ? lamas : "Vertical");
  for (auto [atributo, e] : f.edicionesLamas()) controles::rellenarEdicion(*e, elemento_, atributo);
  actualizarFormulario();
}

void VistaVentana::actualizarFormulario() {
  TforVentanaVentana& f = *formulario_;
  const std::string t = termino();
  f.pcVentana->setTabText(0, q("Propiedades del " + t));
  f.lbTipoHueco->setText(q("Tipo de " + t));
  f.lbDefinicionHueco->setText(q("Definición de " + t));
  const bool cl = chileno();
  f.rgLamas->setTitle(q(cl ? "Tipo de celosia" : "Tipo de lama"));
  f.pcVentana->setTabText(2, q(cl ? "Dispositivos basados en celosías" : "Dispositivos basados en Lamas"));
  for (QWidget* w : std::initializer_list<QWidget*>{f.lbCoeficiente, f.bvLinea, f.lbInvierno, f.lbVerano,
                                                    f.lbFactorSolar, f.lbTransmisividad, f.edTransmisividadInvierno,
                                                    f.edTransmisividadVerano, f.edConductanciaInvierno,
                                                    f.edConductanciaVerano})
    w->setVisible(!cl);
  f.btnAnimacion->setVisible(!cl && haySolYSombra() && f.pcVentana->currentWidget() == f.TabSheet2);
}

bool VistaVentana::aceptar() {
  TforVentanaVentana& f = *formulario_;
  elemento_.limpiarErrorAcumulado();
  // A name another element holds gets the model's box and is refused; so
  // is an empty one.
  const std::string nombre = controles::escrito(*f.edNombre);
  bool rechazado = nombre.empty();
  if (!rechazado) {
    elemento_.ponAtributoTexto("Nombre", nombre);
    rechazado = elemento_.dameNombre() != nombre;
  }
  for (auto [atributo, e] : f.ediciones()) elemento_.ponAtributoTexto(atributo, controles::escrito(*e));
  const std::string tipo = controles::elegido(*f.cbHueco);
  elemento_.ponAtributoTexto("Hueco", tipo);
  controles::marcarUtilizado(bdHuecos::dameInstancia(bdLibreria::kPrograma), tipo);
  elemento_.ponAtributoTexto("Tipo lama", f.tipoLamas());
  for (auto [atributo, e] : f.edicionesLamas()) elemento_.ponAtributoTexto(atributo, controles::escrito(*e));
  if (!elemento_.comprobarLamas()) {
    Error::dameInstancia()->mostrarMensaje(kLamasExcesivas, "Información");
    for (const char* a : {"Transmisividad lama", "Reflectividad lama"}) {
      elemento_.ponAtributoTexto(a, "0.1");
      elemento_.ponAtributoLamas(a, ESTADO_DEFECTO);
    }
  }
  elemento_.calcularGeometria();
  // A window its wall cannot hold is refused, as the calculation would.
  if (!rechazado && !elemento_.hayErrorAcumulado()) rechazado = !ordenes::mostrar(ordenes::comprobarVentana(elemento_));
  return elemento_.hayErrorAcumulado() || rechazado;
}

void VistaVentana::mostrarAnimacion() {
  Edificio* edificio = Edificio::dameInstancia();
  std::string localidad;
  edificio->dameAtributoTexto("Localidad", localidad);
  if (localidad.empty() || localidad == "Ninguno" || localidad == "Ninguna") {
    Error::dameInstancia()->mostrarError(5, "");
    return;
  }
  if (!haySolYSombra()) return;
  float angulo = 0;
  edificio->dameAtributoReal("Ángulo", angulo);
  PeticionSolYSombra peticion;
  // What the boxes hold now is drawn, accepted or not yet; a box whose text
  // is no number gives the window's own value.
  const auto ediciones = formulario_->ediciones();
  peticion.geometria = geometriaVentana(
      [this, &ediciones](const char* n) {
        for (const auto& [atributo, e] : ediciones) {
          if (std::string_view(atributo) != n) continue;
          std::string texto = controles::escrito(*e);
          std::replace(texto.begin(), texto.end(), ',', '.');
          double valor = 0;
          if (plataforma::convertirDoubleC(texto, valor)) return static_cast<float>(valor);
          break;
        }
        float x = 0;
        elemento_.dameAtributoReal(n, x);
        return x;
      },
      angulo);
  peticion.localidad = localidad;
  if (auto* muro = dynamic_cast<Muro*>(elemento_.damePadre())) peticion.muro = muro->dameCoordenadas()->damePuntos();
  if (Coordenadas* hueco = elemento_.dameHueco("Hueco")) peticion.hueco = hueco->damePuntos();
  peticion.nombre = elemento_.dameNombre();
  peticion.propietario = formulario_;
  solYSombra()(peticion);
}
