#include "dbmanager/VistaCerramiento.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Formato.h"
#include "core/Util.h"
#include "dbmanager/PaginasElemento.h"
#include "dbmanager/TforGestorBD.h"
#include "library/Layers.h"
#include "library/Material.h"
#include "library/bdMateriales.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"

namespace {

constexpr int kAltoDibujo = 80;
constexpr const char* kSinU = "--";
constexpr const char* kSoloResistencias =
    "Al menos una capa no debe ser definida por su resistencia térmica";

const char* const kCabecera[] = {"Nº", "Material", "Espesor", "Conductividad", "Densidad", "Cp",
                                 "Res.Térmica"};

std::string atributo(ObjetoBase& o, const char* nombre) {
  std::string t;
  o.dameAtributoTexto(nombre, t);
  return paginas::conSeparador(t);
}

// A grid or edit text as a number (either separator); 0 for an empty text.
double valor(const std::string& texto) { return Formato::numero(paginas::conSeparador(texto)); }

// A layer's thickness as typed, with three decimals at least and as many
// as were typed (up to six), so that no digit the user gave is rounded off.
std::string textoEspesor(const std::string& tecleado, double espesor) {
  const std::size_t separador = tecleado.find_first_of(".,");
  std::size_t decimales = 3;
  if (separador != std::string::npos) {
    std::size_t n = 0;
    while (separador + 1 + n < tecleado.size() && std::isdigit(static_cast<unsigned char>(tecleado[separador + 1 + n])))
      ++n;
    decimales = std::min<std::size_t>(std::max<std::size_t>(n, 3), 6);
  }
  return Formato::decimales(espesor, static_cast<int>(decimales));
}

}  // namespace

VistaCerramiento::VistaCerramiento(TforGestorBD* f) : formulario(f) {}

VistaCerramiento::~VistaCerramiento() { borrarDibujo(); }

Material* VistaCerramiento::material(const std::string& nombre) const {
  return materiales ? dynamic_cast<Material*>(materiales->dameItem(nombre)) : nullptr;
}

Material* VistaCerramiento::materialElegido() const { return material(paginas::texto(formulario->losMateriales)); }

std::string VistaCerramiento::texto(int fila, int columna) const {
  const QTableWidgetItem* celda = formulario->SG_Camaras->item(fila, columna);
  return celda ? celda->text().toStdString() : std::string();
}

void VistaCerramiento::ponTexto(int fila, int columna, const std::string& t) {
  auto* celda = new QTableWidgetItem(QString::fromStdString(t));
  celda->setTextAlignment(fila == 0 ? Qt::AlignCenter
                                    : (columna == kMaterial ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
  formulario->SG_Camaras->setItem(fila, columna, celda);
}

void VistaCerramiento::vaciarListas() {
  espesores.clear();
  nombresMateriales.clear();
}

// --- Showing ----------------------------------------------------------------------------

int VistaCerramiento::mostrar() {
  if (!construccion || !formulario) return 0;
  TforGestorBD& f = *formulario;
  paginas::abrirPagina(f, Layers::TIPO, *construccion);

  if (materiales) {
    std::vector<std::string> grupos;
    materiales->dameNombresFiltrados(grupos);
    std::sort(grupos.begin(), grupos.end());
    paginas::rellenarCombo(f.cbGrupoMaterial, grupos, grupos.empty() ? std::string() : grupos.front());
    std::vector<std::string> nombres;
    materiales->dameNombresHijos2(paginas::texto(f.cbGrupoMaterial), nombres);
    std::sort(nombres.begin(), nombres.end());
    paginas::rellenarCombo(f.losMateriales, nombres, nombres.empty() ? std::string() : nombres.front());
  }

  std::vector<std::string> nombres, textos;
  construccion->dameAtributoLista("Materiales", nombres);
  construccion->dameAtributoLista("Espesores", textos);
  vaciarListas();
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    nombresMateriales.push_back(nombres[i]);
    // Every layer keeps the thickness it was read with (a layer given by
    // its resistance too: only its band of the strip has a width of its
    // own), so that accepting the page changes no layer the user left.
    espesores.push_back(i < textos.size() ? paginas::conSeparador(textos[i]) : std::string());
  }

  rellenarRejilla();

  // The first layer selected.
  f.SG_Camaras->setCurrentCell(1, kMaterial);
  if (const int i = f.losMateriales->findText(QString::fromStdString(texto(1, kMaterial)));
      i >= 0 && !texto(1, kMaterial).empty()) {
    f.losMateriales->setCurrentIndex(i);
    f.Edit1->setText(QString::fromStdString(texto(1, kEspesor)));
  } else {
    f.losMateriales->setCurrentIndex(-1);
    f.Edit1->clear();
  }
  f.rbVertical->setChecked(true);
  borrarDibujo();
  dibujarCapas();
  actualizarFormulario();
  return 0;
}

void VistaCerramiento::rellenarRejilla() {
  TforGestorBD& f = *formulario;
  QTableWidget* g = f.SG_Camaras;
  const QSignalBlocker b(g);
  const int fila = g->currentRow();
  g->setEnabled(true);
  const int n = static_cast<int>(nombresMateriales.size());
  g->clearContents();
  g->setRowCount(n + 2);
  for (int c = 0; c < 7; ++c) ponTexto(0, c, kCabecera[c]);
  for (int i = 0; i < n; ++i) {
    const int r = i + 1;
    ponTexto(r, kNumero, std::to_string(r));
    ponTexto(r, kMaterial, nombresMateriales[i]);
    Material* m = material(nombresMateriales[i]);
    if (!m) continue;  // a material the list lacks: its name, no values
    if (m->esPorPropiedades()) {
      ponTexto(r, kEspesor, espesores[i]);
      ponTexto(r, kConductividad, Formato::decimales(m->dameConductividad(), 3));
      ponTexto(r, kDensidad, Formato::decimales(m->dameDensidad(), 0));
      ponTexto(r, kCalor, Formato::decimales(m->dameCalorEspecifico(), 0));
    } else {
      ponTexto(r, kResistencia, Formato::decimales(m->dameResistencia(), 3));
    }
  }
  ponTexto(n + 1, kNumero, std::to_string(n + 1));
  // Columns widen to show their texts whole, never narrow.
  std::vector<int> anchos;
  for (int c = 0; c < g->columnCount(); ++c) anchos.push_back(g->columnWidth(c));
  g->resizeColumnsToContents();
  for (int c = 0; c < g->columnCount(); ++c)
    g->setColumnWidth(c, std::max(anchos[static_cast<std::size_t>(c)], g->columnWidth(c)));
  if (fila >= 0 && fila < n + 2) g->setCurrentCell(fila, kMaterial);
  habilitarEspesor();
}

void VistaCerramiento::dibujarCapas() {
  TforGestorBD& f = *formulario;
  auto* fila = static_cast<QHBoxLayout*>(f.franjaCapas->layout());
  for (std::size_t i = 0; i < nombresMateriales.size(); ++i) {
    Material* m = material(nombresMateriales[i]);
    if (!m) continue;
    const auto fichero = plataforma::buscarFichero(paginas::rutaImagen("Materiales", m->dameImagen()));
    QPixmap dibujo;
    if (m->dameImagen().empty() || !fichero || !dibujo.load(QString::fromStdString(fichero->string()))) continue;
    const double espesor = m->esPorPropiedades() ? valor(espesores[i]) : valor(kAnchoResistencia);
    const int ancho = static_cast<int>(kPixelesPorMetro * espesor);
    if (ancho <= 0) continue;
    auto* capa = new QLabel(f.franjaCapas);
    capa->setObjectName(QString("capa%1").arg(i + 1));
    capa->setFixedSize(ancho, kAltoDibujo);
    capa->setScaledContents(true);
    capa->setPixmap(dibujo);
    capa->setToolTip(QString::fromStdString(m->dameNombre()));
    fila->insertWidget(static_cast<int>(dibujos.size()), capa);
    dibujos.push_back(capa);
  }
}

void VistaCerramiento::borrarDibujo() {
  for (const QPointer<QLabel>& d : dibujos) delete d.data();
  dibujos.clear();
}

void VistaCerramiento::refrescar() {
  rellenarRejilla();
  borrarDibujo();
  dibujarCapas();
}

void VistaCerramiento::habilitarEspesor() {
  TforGestorBD& f = *formulario;
  if (Material* m = materialElegido())
    paginas::habilitar({f.Edit1}, !construccion->esLibreria() && m->esPorPropiedades() && m->dameCambioEspesor());
}

void VistaCerramiento::actualizarFormulario() {
  if (!construccion || !formulario) return;
  TforGestorBD& f = *formulario;
  const bool libre = !construccion->esLibreria();
  paginas::habilitar({f.edNombreCer, f.SG_Camaras, f.losMateriales, f.Edit1, f.cbGrupoMaterial,
                      f.btnNuevoMaterial, f.btnCambiarCer, f.btnEliminarCer, f.btnAceptarCer},
                     libre);
  // The moves follow the selected row (the grid's selection enables them).
  if (!libre) paginas::habilitar({f.btnBajar, f.btnSubir}, false);
  std::vector<std::string> nombres;
  if (materiales) materiales->dameNombresHijos2(paginas::texto(f.cbGrupoMaterial), nombres);
  std::sort(nombres.begin(), nombres.end());
  const std::string elegido = paginas::texto(f.losMateriales);
  paginas::rellenarCombo(f.losMateriales, nombres, elegido);
  if (f.losMateriales->currentIndex() < 0 && !nombres.empty()) f.losMateriales->setCurrentIndex(0);
  if (Material* m = materialElegido()) {
    habilitarEspesor();
    // The selected layer's own thickness while its material is the one
    // chosen; the material's when the user chooses another.
    const int fila = f.SG_Camaras->currentRow();
    const bool deLaCapa = fila >= 1 && texto(fila, kMaterial) == m->dameNombre();
    if (m->esPorPropiedades())
      f.Edit1->setText(QString::fromStdString(deLaCapa ? texto(fila, kEspesor) : atributo(*m, "Espesor")));
  }
}

bool VistaCerramiento::seleccionarCapa(const std::string& nombre) {
  Material* m = material(nombre);
  if (!m || !formulario) return false;
  TforGestorBD& f = *formulario;
  {
    const QSignalBlocker b(f.cbGrupoMaterial);
    f.cbGrupoMaterial->setCurrentIndex(f.cbGrupoMaterial->findText(QString::fromStdString(m->dameGrupo())));
  }
  std::vector<std::string> nombres;
  materiales->dameNombresHijos2(m->dameGrupo(), nombres);
  std::sort(nombres.begin(), nombres.end());
  paginas::rellenarCombo(f.losMateriales, nombres, nombre);
  f.btnSubir->setEnabled(true);
  f.btnBajar->setEnabled(true);
  return true;
}

// --- Layer operations ---------------------------------------------------------------------

bool VistaCerramiento::espesorAdmitido(Material& m, float& espesor) const {
  // The layer's thickness between its material's limits, refused as the
  // pages refuse a number (field, range and unit), the page kept as typed.
  QLineEdit* edit = formulario->Edit1;
  if (paginas::numero(edit).empty()) {
    plataforma::mostrarMensaje("Escriba el espesor de la capa: un valor entre " +
                                   paginas::limite(m.dameEspesorMinimo()) + " y " + paginas::limite(m.dameEspesorMaximo()) +
                                   " m.",
                               "Información", plataforma::Icono::Informacion);
    edit->setFocus();
    return false;
  }
  if (!paginas::comprobarNumero(edit, m.dameEspesorMinimo(), m.dameEspesorMaximo(), "Espesor de la capa", "m"))
    return false;
  espesor = static_cast<float>(valor(paginas::numero(edit)));
  return true;
}

void VistaCerramiento::anadirCapa() {
  if (!construccion || !formulario) return;
  TforGestorBD& f = *formulario;
  Material* m = materialElegido();
  if (!m) return;
  if (!m->esPorPropiedades()) {
    nombresMateriales.push_back(m->dameNombre());
    espesores.push_back(Formato::decimales(valor(kAnchoResistencia), 3));
  } else {
    float e = 0;
    if (!espesorAdmitido(*m, e)) return;
    nombresMateriales.push_back(m->dameNombre());
    espesores.push_back(textoEspesor(paginas::numero(f.Edit1), e));
    f.Edit1->setText(QString::fromStdString(espesores.back()));
  }
  refrescar();
}

void VistaCerramiento::cambiarCapa() {
  if (!construccion || !formulario) return;
  TforGestorBD& f = *formulario;
  Material* m = materialElegido();
  const int fila = f.SG_Camaras->currentRow();
  if (!m || fila < 1 || texto(fila, kMaterial).empty()) return;
  std::string e = Formato::decimales(valor(kAnchoResistencia), 3);
  if (m->esPorPropiedades()) {
    float espesor = 0;
    if (!espesorAdmitido(*m, espesor)) return;
    e = textoEspesor(paginas::numero(f.Edit1), espesor);
    f.Edit1->setText(QString::fromStdString(e));
  }
  const auto i = static_cast<std::size_t>(fila - 1);
  nombresMateriales[i] = m->dameNombre();
  espesores[i] = m->esPorPropiedades() ? e : Formato::decimales(valor(kAnchoResistencia), 3);
  refrescar();
}

void VistaCerramiento::eliminarCapa() {
  if (!construccion || !formulario) return;
  TforGestorBD& f = *formulario;
  const int fila = f.SG_Camaras->currentRow();
  if (!materialElegido() || fila < 1 || texto(fila, kMaterial).empty()) return;
  // The selected layer, whatever other layers share its material.
  const auto i = static_cast<std::size_t>(fila - 1);
  if (i >= nombresMateriales.size()) return;
  nombresMateriales.erase(nombresMateriales.begin() + static_cast<std::ptrdiff_t>(i));
  espesores.erase(espesores.begin() + static_cast<std::ptrdiff_t>(i));
  refrescar();
}

void VistaCerramiento::subirCapa() {
  if (!construccion || !formulario) return;
  QTableWidget* g = formulario->SG_Camaras;
  const int fila = g->currentRow();
  if (fila <= 1 || fila > static_cast<int>(nombresMateriales.size())) return;
  const auto i = static_cast<std::size_t>(fila - 1);
  std::swap(nombresMateriales[i], nombresMateriales[i - 1]);
  std::swap(espesores[i], espesores[i - 1]);
  g->setCurrentCell(fila - 1, kMaterial);
  refrescar();
}

void VistaCerramiento::bajarCapa() {
  if (!construccion || !formulario) return;
  QTableWidget* g = formulario->SG_Camaras;
  const int fila = g->currentRow();
  if (fila < 1 || fila >= g->rowCount() - 2) return;
  const auto i = static_cast<std::size_t>(fila - 1);
  std::swap(nombresMateriales[i], nombresMateriales[i + 1]);
  std::swap(espesores[i], espesores[i + 1]);
  g->setCurrentCell(fila + 1, kMaterial);
  refrescar();
}

// --- U and acceptance ------------------------------------------------------------------------

bool VistaCerramiento::calcularU(double& u) const {
  const QTableWidget* g = formulario->SG_Camaras;
  double r = 0.0;
  for (int fila = 1; fila < g->rowCount() - 1; ++fila) {
    const std::string nombre = texto(fila, kMaterial);
    if (nombre.empty()) break;
    // The thickness as the row shows it; the material's own conductivity
    // or resistance, not the rounded figure of its cell.
    Material* m = material(nombre);
    if (!m) return false;
    if (m->esPorPropiedades()) {
      const double lambda = m->dameConductividad();
      if (!(lambda > 0.0)) return false;
      r += valor(texto(fila, kEspesor)) / lambda;
    } else {
      r += m->dameResistencia();
    }
  }
  u = 1.0 / (r + Layers::kResistenciasSuperficiales);
  return std::isfinite(u);
}

void VistaCerramiento::calcularU() {
  if (!formulario) return;
  double u = 0.0;
  formulario->edU->setText(QString::fromStdString(calcularU(u) ? Formato::decimales(u, 2) : kSinU));
}

bool VistaCerramiento::validarCapas() const {
  for (const std::string& n : nombresMateriales)
    if (Material* m = material(n); m && m->esPorPropiedades()) return true;
  plataforma::mostrarMensaje(kSoloResistencias, "Tesmo", plataforma::Icono::Ninguno);
  return false;
}

bool VistaCerramiento::aceptar() {
  if (!construccion || !formulario) return false;
  if (!validarCapas()) return false;
  TforGestorBD& f = *formulario;
  paginas::aceptarNombre(*construccion, f.edNombreCer, f, "El nombre del cerramiento es incorrecto.");
  construccion->ponAtributoTexto("Grupo", paginas::grupoSeleccionado(f));
  // Every layer goes back with the thickness it has in the working list:
  // the one it was read with unless the user changed or added it (a layer
  // given by resistance added or changed takes the strip's width).
  construccion->ponAtributoLista("Materiales", nombresMateriales);
  construccion->ponAtributoLista("Espesores", espesores);
  return true;
}
