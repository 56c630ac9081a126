#include "dbmanager/VistaHueco.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>

#include "core/Error.h"
#include "dbmanager/PaginasElemento.h"
#include "dbmanager/TforGestorBD.h"
#include "platform/Numeros.h"
#include "library/Acristalamiento.h"
#include "library/Hueco.h"
#include "library/Marco.h"
#include "library/bdLibreria.h"

namespace {

// Refills a name combo with a group's names, keeping its choice when the
// group holds it, else the first.
void refrescarNombres(QComboBox* combo, bdLibreria* lista, const std::string& grupo) {
  const std::string elegido = paginas::texto(combo);
  const std::vector<std::string> nombres = VistaHueco::nombresDelGrupo(lista, grupo);
  paginas::rellenarCombo(combo, nombres, elegido);
  if (combo->currentIndex() < 0 && combo->count() > 0) combo->setCurrentIndex(0);
}

}  // namespace

VistaHueco::VistaHueco(TforGestorBD* f) : formulario(f) {}

void VistaHueco::ponLibreria(int tipo, bdLibreria* lista) {
  if (tipo == 10) acristalamientos = lista;
  else if (tipo == 11) marcos = lista;
}

std::vector<std::string> VistaHueco::grupos(bdLibreria* lista) {
  std::vector<std::string> g;
  if (lista) lista->dameNombresFiltrados(g);
  std::sort(g.begin(), g.end());
  return g;
}

std::vector<std::string> VistaHueco::nombresDelGrupo(bdLibreria* lista, const std::string& grupo) {
  std::vector<std::string> n;
  if (lista) lista->dameNombresHijos2(grupo, n);
  std::sort(n.begin(), n.end());
  return n;
}

int VistaHueco::mostrar() {
  if (!hueco || !formulario) return 0;
  TforGestorBD& f = *formulario;
  actualizarFormulario();
  paginas::abrirPagina(f, Hueco::TIPO, *hueco);

  struct Eleccion {
    QComboBox* grupo;
    QComboBox* nombre;
    bdLibreria* lista;
    const char* atributoGrupo;
    const char* atributoNombre;
  };
  for (const Eleccion& e : {Eleccion{f.cbGrupoVidrio, f.cbAcristalamiento, acristalamientos,
                                     "Grupo Acristalamiento", "Acristalamiento"},
                            Eleccion{f.cbGrupoMarco, f.cbMarco, marcos, "Grupo Marco", "Marco"}}) {
    std::string grupo, nombre;
    hueco->dameAtributoTexto(e.atributoGrupo, grupo);
    hueco->dameAtributoTexto(e.atributoNombre, nombre);
    paginas::rellenarCombo(e.grupo, grupos(e.lista), grupo);
    paginas::rellenarCombo(e.nombre, nombresDelGrupo(e.lista, grupo), nombre);
    paginas::ponColor(e.grupo, paginas::dameEstado(*hueco, e.atributoGrupo));
    paginas::ponColor(e.nombre, paginas::dameEstado(*hueco, e.atributoNombre));
  }
  paginas::mostrarNumero(f.edPorcentajeHue, *hueco, "Porcentaje");
  paginas::mostrarNumero(f.edPermeabilidadHue, *hueco, "Permeabilidad");

  // The box shows what is stored: the form's door rule is the user's
  // ticking, not the page's showing (a door keeps its own permeability).
  bool puerta = false;
  hueco->dameAtributoLogico("esPuerta", puerta);
  f.edPermeabilidadHue->setEnabled(!puerta);
  f.ChcPuerta->setChecked(puerta);
  // The resulting values follow every choice on the page.
  if (!siguiendo) {
    siguiendo = true;
    const auto seguir = [this] { mostrarTransmision(); };
    QObject::connect(f.cbAcristalamiento, qOverload<int>(&QComboBox::currentIndexChanged), &f, seguir);
    QObject::connect(f.cbMarco, qOverload<int>(&QComboBox::currentIndexChanged), &f, seguir);
    QObject::connect(f.edPorcentajeHue, &QLineEdit::textChanged, &f, seguir);
  }
  mostrarTransmision();
  return 0;
}

void VistaHueco::mostrarTransmision() {
  if (!formulario) return;
  TforGestorBD& f = *formulario;
  const auto buscar = [](bdLibreria* lista, QComboBox* combo) -> ObjetoBase* {
    const std::string nombre = paginas::texto(combo);
    return lista && !nombre.empty() ? lista->buscarPorNombre(nombre) : nullptr;
  };
  const auto* a = dynamic_cast<const Acristalamiento*>(buscar(acristalamientos, f.cbAcristalamiento));
  const auto* m = dynamic_cast<const Marco*>(buscar(marcos, f.cbMarco));
  std::string porcentaje = f.edPorcentajeHue->text().trimmed().toStdString();
  std::replace(porcentaje.begin(), porcentaje.end(), ',', '.');
  char* fin = nullptr;
  const float fm = std::strtof(porcentaje.c_str(), &fin);
  const bool numero = !porcentaje.empty() && fin && *fin == '\0';
  if (!a || !m || !numero || !a->tieneFactorSolar()) {
    f.edUHue->setText("--");
    f.edFactorSolarVentanaHue->setText("--");
    return;
  }
  const Hueco::Transmision t =
      Hueco::calcular(fm, a->dameConductancia(), a->dameFactorSolar(), m->dameConductancia(), m->dameAbsortividad());
  f.edUHue->setText(QString::fromStdString(plataforma::formatoDecimales(t.u, 2)));
  f.edFactorSolarVentanaHue->setText(QString::fromStdString(plataforma::formatoDecimales(t.f, 2)));
}

void VistaHueco::actualizarFormulario() {
  if (!hueco || !formulario) return;
  TforGestorBD& f = *formulario;
  const bool libre = !hueco->esLibreria();
  paginas::habilitar({f.edNombreHue, f.cbGrupoVidrio, f.cbAcristalamiento, f.cbGrupoMarco, f.cbMarco,
                      f.edPorcentajeHue, f.edPermeabilidadHue, f.btnAceptarHue, f.ChcPuerta},
                     libre);
  if (!libre)
    paginas::habilitar({f.edConductanciaVidrioHue, f.edConductanciaMarcoHue, f.edAbsortividadHue,
                        f.edFactorSolarHue},
                       false);
  refrescarNombres(f.cbAcristalamiento, acristalamientos, paginas::texto(f.cbGrupoVidrio));
  refrescarNombres(f.cbMarco, marcos, paginas::texto(f.cbGrupoMarco));
}

bool VistaHueco::avisarVidrioNoCambiable() {
  if (!hueco->acristalamientoNoEditable()) return false;
  Error::dameInstancia()->mostrarMensaje("Por favor, compruebe el factor solar del vidrio", "Información");
  return true;
}

bool VistaHueco::aceptar() {
  if (!hueco || !formulario) return false;
  TforGestorBD& f = *formulario;
  if (!paginas::comprobarNumeros(*hueco, {{f.edPorcentajeHue, "Porcentaje"}, {f.edPermeabilidadHue, "Permeabilidad"}}))
    return false;
  paginas::aceptarNombre(*hueco, f.edNombreHue, f, "El nombre del hueco es incorrecto.");
  hueco->ponAtributoTexto("Grupo", paginas::grupoSeleccionado(f));
  auto siHay = [this](const char* atributo, const std::string& texto) {
    if (!texto.empty()) hueco->ponAtributoTexto(atributo, texto);
    return !texto.empty();
  };
  siHay("Grupo Acristalamiento", paginas::texto(f.cbGrupoVidrio));
  if (siHay("Acristalamiento", paginas::texto(f.cbAcristalamiento))) avisarVidrioNoCambiable();
  siHay("Grupo Marco", paginas::texto(f.cbGrupoMarco));
  siHay("Marco", paginas::texto(f.cbMarco));
  // The numbers the user changed (a field shows them rounded).
  if (paginas::editado(f.edPorcentajeHue)) siHay("Porcentaje", paginas::numero(f.edPorcentajeHue));
  if (paginas::editado(f.edPermeabilidadHue)) siHay("Permeabilidad", paginas::numero(f.edPermeabilidadHue));
  const bool puerta = f.ChcPuerta->isChecked();
  hueco->ponAtributoLogico("esPuerta", puerta);
  if (!puerta) f.edPermeabilidadHue->setEnabled(true);
  return true;
}
