/*
 * Carries the thermal-bridge figures between three places: the project's PuentesTermicos, the nine
 * rows of controls in the options form and the standard library list. rellenar takes the model to
 * the page, cambiarPuente the library to the page and aceptar the page to the model, so a picked
 * bridge stays on the page until aceptar runs. The loops use one index for kTipos,
 * PuentesTermicos::tipos() and formulario_->puentes, so the three must keep the same order. zona_
 * remembers the zone last filled, and when it changes rellenar resets the model before showing it.
 */
#include "editors/project/VistaPuentesTermicos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <algorithm>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/Util.h"
#include "editors/dialogos/ControlesElemento.h"
#include "editors/project/TforVentanaOpciones.h"
#include "library/bdPuentesTermicos.h"
#include "model/building/Edificio.h"
#include "model/envelope/PuentesTermicos.h"
#include "platform/Ficheros.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

// Natural shows the picture at its own size and Ajustada stretches it to the label. SegunValores
// stretches the bridge's own picture but leaves the generic one, shown for edited values, at its
// own size.
enum class Escala { Natural, Ajustada, SegunValores };

// Per kind: the library group it offers, its generic picture and how its
// picture is shown.
struct TipoPuente {
  const char* grupo;
  const char* generica;
  Escala escala;
};
constexpr TipoPuente kTipos[kTiposPuente] = {
    {"Floors", "Forjado.jpg", Escala::SegunValores},
    {"Roofs1", "EsqSal.jpg", Escala::SegunValores},
    {"Roofs2", "EsqEnt.jpg", Escala::SegunValores},
    {"Corners1", "CEsqSal.jpg", Escala::SegunValores},
    {"Corners2", "CEsqEnt.jpg", Escala::SegunValores},
    {"Window and Door Openings", "CHueco.jpg", Escala::Natural},
    {"Pillars", "CPilar.jpg", Escala::Natural},
    {"", "UniVer.jpg", Escala::Ajustada},
    {"Solera", "UniSol.jpg", Escala::Ajustada},
};

std::string atributo(int tipo, const char* sufijo) {
  return std::string(PuentesTermicos::tipos()[tipo].prefijo) + " " + sufijo;
}

std::string texto(ObjetoBase& o, const std::string& nombre) {
  std::string t;
  o.dameAtributoTexto(nombre, t);
  return t;
}

// The standard list's bridge of that name (none: null).
ObjetoBase* puenteLibreria(const std::string& nombre) {
  bdPuentesTermicos* lista = bdPuentesTermicos::existente(bdLibreria::kEstandar);
  if (!lista || nombre.empty()) return nullptr;
  ObjetoBase* p = lista->buscarPorNombre(nombre);
  // A search that answers the list itself has found no bridge, so it counts as not found.
  return p == lista ? nullptr : p;
}

// The building answers "Ninguno" while no zone is chosen.
bool sinZona(const std::string& zona) {
  return zona.empty() || zona == "Ninguna" || zona == "Ninguno" || zona == "-- Todas --";
}

void escalar(QLabel& control, bool ajustada) { control.setScaledContents(ajustada); }

} // namespace

std::vector<std::string> VistaPuentesTermicos::puentesDeZona(const std::string& zona, const std::string& grupo) {
  std::vector<std::string> lista;
  bdPuentesTermicos* libreria = bdPuentesTermicos::existente(bdLibreria::kEstandar);
  if (!libreria || zona.empty()) return lista;
  std::vector<std::string> candidatos;
  libreria->dameNombresPorZona2("Zona", zona, grupo, candidatos);
  // A bridge without a zone is never one of the zone's.
  for (const std::string& n : candidatos)
    if (ObjetoBase* p = puenteLibreria(n); p && !texto(*p, "Zona").empty()) lista.push_back(n);
  return lista;
}

void VistaPuentesTermicos::rellenarFormulario() {
  PuentesTermicos* puentes_ = modelo();
  if (!puentes_) return;
  // The defaults go in first because the loop reads each kind's bridge name back from the model.
  // Without a zone, or for a bridge the zone's group does not offer, the figures left by this call
  // stand.
  puentes_->cargarDefectos();
  if (zona_.empty()) return;
  for (int i = 0; i < kTiposPuente; ++i) {
    const std::string nombre = texto(*puentes_, atributo(i, "puente"));
    const std::vector<std::string> deZona = puentesDeZona(zona_, kTipos[i].grupo);
    if (std::find(deZona.begin(), deZona.end(), nombre) == deZona.end()) continue;
    ObjetoBase* p = puenteLibreria(nombre);
    if (!p) continue;
    float fi = 0, efe = 0;
    p->dameAtributoReal("Fi", fi);
    puentes_->ponAtributoReal(atributo(i, "trans"), fi);
    p->dameAtributoReal("Efe", efe);
    puentes_->ponAtributoReal(atributo(i, "efe"), efe);
  }
}

int VistaPuentesTermicos::mostrar() {
  // The page must be filled first: actualizarFormulario takes the bridge names and figures from
  // the controls, not from the model.
  rellenar();
  actualizarFormulario();
  return 0;
}

void VistaPuentesTermicos::rellenar() {
  PuentesTermicos* puentes_ = modelo();
  if (!formulario_ || !puentes_) return;
  const std::string zona = texto(*Edificio::dameInstancia(), "Zona");
  // The message does not stop the filling; the building's text is still used as the zone below.
  if (sinZona(zona) && Idioma::dameInstancia()->dameIdioma() != Idioma::kChileno)
    Error::dameInstancia()->mostrarError(61);
  // Resetting overwrites the project's bridges, so it happens on a change of zone and not on each
  // showing. With zona_ at "A" and the building at "B" the defaults are loaded once; the next
  // showing finds "B" in both and keeps the user's edits. A zone given beforehand through ponZona
  // avoids the first reset.
  if (zona_ != zona) {
    zona_ = zona;
    rellenarFormulario();
  }
  for (int i = 0; i < kTiposPuente; ++i) {
    ControlesPuente& c = formulario_->puentes[i];
    int color = 0;
    c.longitud->setText(q(texto(*puentes_, atributo(i, "longitud"))));
    c.psi->setText(q(texto(*puentes_, atributo(i, "trans"))));
    puentes_->dameColorAtributo(atributo(i, "trans"), color);
    controles::ponerColor(*c.psi, color);
    c.efe->setText(q(texto(*puentes_, atributo(i, "efe"))));
    puentes_->dameColorAtributo(atributo(i, "efe"), color);
    controles::ponerColor(*c.efe, color);
    // Clearing and refilling the combo would emit its change signals, and a handler such as
    // cambiarPuente would then replace the model's psi and fRsi just shown with the library's. The
    // block lasts to the end of this pass, so it covers the edit text too.
    const QSignalBlocker bloqueo(c.lista);
    c.lista->clear();
    for (const std::string& n : puentesDeZona(zona, kTipos[i].grupo)) c.lista->addItem(q(n));
    // The model's bridge shows even when the zone does not offer it.
    const std::string nombre = texto(*puentes_, atributo(i, "puente"));
    // findText gives -1 for a name not in the list, which leaves no selection. The combo then
    // turns editable to hold the name as free text, and aceptar, which reads currentText, writes
    // it back unchanged. The other branch undoes this, since the same combo serves later fillings.
    c.lista->setCurrentIndex(c.lista->findText(q(nombre)));
    if (c.lista->currentIndex() < 0) {
      c.lista->setEditable(true);
      c.lista->setEditText(q(nombre));
    } else {
      c.lista->setEditable(false);
    }
    puentes_->dameColorAtributo(atributo(i, "puente"), color);
    controles::ponerColor(*c.lista, color);
  }
}

void VistaPuentesTermicos::actualizarFormulario() {
  if (!formulario_) return;
  for (int i = 0; i < kTiposPuente; ++i) {
    ControlesPuente& c = formulario_->puentes[i];
    ObjetoBase* p = puenteLibreria(s(c.lista->currentText()));
    if (!p) continue;
    std::string imagen = texto(*p, "Imagen");
    // The comparison is between texts, not numbers: a typed "0.50" against a library "0.5" counts
    // as edited and brings up the generic picture.
    const bool propios = texto(*p, "Fi") == s(c.psi->text()) && texto(*p, "Efe") == s(c.efe->text());
    if (!propios) imagen = kTipos[i].generica;
    switch (kTipos[i].escala) {
      case Escala::Natural: escalar(*c.imagen, false); break;
      case Escala::Ajustada: escalar(*c.imagen, true); break;
      case Escala::SegunValores: escalar(*c.imagen, propios); break;
    }
    cargarImagen(*c.imagen, imagen);
  }
}

// Changes the controls and leaves the model alone. A text that names no library bridge keeps the
// present figures and picture.
void VistaPuentesTermicos::cambiarPuente(int tipo) {
  if (!formulario_ || tipo < 0 || tipo >= kTiposPuente) return;
  ControlesPuente& c = formulario_->puentes[tipo];
  ObjetoBase* p = puenteLibreria(s(c.lista->currentText()));
  if (!p) return;
  c.psi->setText(q(texto(*p, "Fi")));
  c.efe->setText(q(texto(*p, "Efe")));
  cargarImagenPuente(*c.imagen, texto(*p, "Imagen"), tipo);
  if (kTipos[tipo].escala == Escala::SegunValores) escalar(*c.imagen, true);
}

bool VistaPuentesTermicos::aceptar() {
  PuentesTermicos* puentes_ = modelo();
  if (!formulario_ || !puentes_) return false;
  // Errors gathered earlier must go first, or the result would report them as this page's. The
  // loop does not stop at a refused value, so the remaining fields are still passed to the model.
  puentes_->limpiarErrorAcumulado();
  for (int i = 0; i < kTiposPuente; ++i) {
    ControlesPuente& c = formulario_->puentes[i];
    puentes_->ponAtributoTexto(atributo(i, "longitud"), s(c.longitud->text()));
    puentes_->ponAtributoTexto(atributo(i, "trans"), s(c.psi->text()));
    puentes_->ponAtributoTexto(atributo(i, "puente"), s(c.lista->currentText()));
    puentes_->ponAtributoTexto(atributo(i, "efe"), s(c.efe->text()));
  }
  return puentes_->hayErrorAcumulado();
}

void VistaPuentesTermicos::marcarModificados() {
  PuentesTermicos* puentes_ = modelo();
  if (!puentes_) return;
  // All marks are cleared before the comparison, so a kind put back to its library values loses
  // its mark. A kind whose bridge is not in the library stays unmarked.
  puentes_->ponModificados(false);
  for (int i = 0; i < kTiposPuente; ++i) {
    ObjetoBase* p = puenteLibreria(texto(*puentes_, atributo(i, "puente")));
    if (!p) continue;
    if (texto(*p, "Fi") != texto(*puentes_, atributo(i, "trans")) ||
        texto(*p, "Efe") != texto(*puentes_, atributo(i, "efe")))
      puentes_->ponAtributoLogico(PuentesTermicos::tipos()[i].marca, true);
  }
}

void VistaPuentesTermicos::cargarImagen(QLabel& control, const std::string& imagen) {
  if (imagen.empty()) return;
  const auto ruta = plataforma::buscarFichero(
      Directorios::dameInstancia()->dameRutaImagenes("Puentes/" + Util::dameNombreFichero(imagen)));
  QPixmap foto;
  // When no file is found or it does not load, the label keeps the picture it had.
  if (ruta && foto.load(QString::fromStdString(ruta->string()))) control.setPixmap(foto);
}

void VistaPuentesTermicos::cargarImagenPuente(QLabel& control, const std::string& imagen, int tipo) {
  if (imagen.empty()) return;
  Directorios* d = Directorios::dameInstancia();
  QPixmap foto;
  // The bridge's own picture is tried first and the generic one second; the first that loads ends
  // the search. An empty name has already returned, without trying the generic picture.
  for (const std::string& nombre : {Util::dameNombreFichero(imagen), std::string(kTipos[tipo].generica)}) {
    const auto ruta = plataforma::buscarFichero(d->dameRutaImagenes("Puentes/" + nombre));
    if (ruta && foto.load(QString::fromStdString(ruta->string()))) {
      control.setPixmap(foto);
      return;
    }
  }
}
