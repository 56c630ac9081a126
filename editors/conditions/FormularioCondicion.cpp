/*
 * Copies an operating condition into the controls of the conditions window and back, attribute by
 * attribute. Filling stamps each edit with the text it was given and tells the window which
 * condition the pages show; reading checks both, so an untouched edit of that same condition
 * writes nothing. Lists and buttons follow the same idea: where no item or button stands for the
 * stored value none is chosen, and the reading then leaves the attribute alone. The window fills
 * the pages when a node or a name is chosen, and reads them on accepting or after a gain
 * breakdown.
 */
#include "editors/conditions/FormularioCondicion.h"

#include <string>
#include <vector>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVariant>

#include "editors/conditions/TforVentanaAsignarPropiedades.h"
#include "editors/dialogos/ControlesElemento.h"
#include "library/bdLibreria.h"
#include "model/conditions/CondicionOperacion.h"
#include "model/conditions/DescripcionCondicion.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/schedules/bdHorarios.h"

namespace {

// The property in which an edit keeps the text it was filled with.
constexpr const char* kMostrado = "textoMostrado";
// An item added after the real descriptions, not the name of one. The window compares the list's
// choice with this same text to decide whether a breakdown needs a new description, so both must
// stay equal.
constexpr const char* kDefinidoPorUsuario = "Definido por usuario";

std::string texto(CondicionOperacion& c, const char* atributo) { return controles::texto(c, atributo); }

// Starts from false, so a flag the condition leaves unset opens the second option of its pair.
bool logico(CondicionOperacion& c, const char* atributo) {
  bool v = false;
  c.dameAtributoLogico(atributo, v);
  return v;
}

// The attribute into the edit, open, in its colour.
void mostrarEdicion(QLineEdit& edicion, CondicionOperacion& c, const char* atributo) {
  // Opens the edit in every case; a caller that wants its value shown but not typed closes it
  // again afterwards, as mostrarCondicion does with edPotOcu.
  edicion.setEnabled(true);
  const QString t = QString::fromStdString(texto(c, atributo));
  edicion.setText(t);
  // The stamp lets leerEdicion tell typed text from shown text. If 12.3456 is stored and shown as
  // 12.35, an edit left alone still equals its stamp and the rounded text does not replace the
  // stored value.
  edicion.setProperty(kMostrado, t);
  controles::ponerColor(edicion, controles::estado(c, atributo));
}

// A closed edit that shows no value.
void vaciarEdicion(QLineEdit& edicion) {
  edicion.setEnabled(false);
  edicion.clear();
  // An invalid value removes the property, so the edit no longer counts as filled and leerEdicion
  // takes whatever it holds.
  edicion.setProperty(kMostrado, QVariant());
}

// Compares first, so confirming the value already stored does not run the condition's setter.
void ponerTexto(CondicionOperacion& c, const char* atributo, const std::string& valor) {
  if (texto(c, atributo) != valor) c.ponAtributoTexto(atributo, valor);
}

// The edit's text into the attribute, unless the condition reads its own
// pages and the edit still holds the text it was filled with.  An edit
// that showed nothing is always read: an empty one gives the condition's
// fallback.
void leerEdicion(const QLineEdit& edicion, CondicionOperacion& c, const char* atributo, bool propia) {
  // When propia is false the pages were filled from another condition: the text is new to this one
  // even if nobody touched it, and has to be written.
  const QVariant mostrado = edicion.property(kMostrado);
  if (propia && mostrado.isValid() && mostrado.toString() == edicion.text()) return;
  c.ponAtributoTexto(atributo, edicion.text().toStdString());
}

// The item chosen into the attribute; with none (the value is not among
// the items and the user chose none) the attribute keeps its value.
void leerLista(const QComboBox& lista, CondicionOperacion& c, const char* atributo) {
  if (lista.currentIndex() < 0) return;
  ponerTexto(c, atributo, lista.currentText().toStdString());
}

void llenarLista(QComboBox& lista, const std::vector<std::string>& nombres, CondicionOperacion& c,
                 const char* atributo) {
  controles::rellenarLista(lista, nombres, texto(c, atributo), controles::estado(c, atributo));
}

// Without the program's yearly schedules the result is empty, and so is the list filled with it.
std::vector<std::string> horariosDeGrupo(const char* grupo) {
  std::vector<std::string> v;
  if (bdHorariosAnuales* l = bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma)) l->dameNombresPorGrupo(v, grupo);
  return v;
}

// The user-defined item goes last and is there even when no description of the type exists.
std::vector<std::string> descripcionesDeTipo(const char* tipo) {
  std::vector<std::string> v;
  bdDescripcionCondicion::dameInstancia()->dameNombresPorTipo(v, tipo);
  v.push_back(kDefinidoPorUsuario);
  return v;
}

// One of two options open with its edit showing the attribute, the other
// closed and empty.
void mostrarPar(bool primera, QRadioButton& rbPrimera, QLineEdit& edPrimera, QRadioButton& rbSegunda,
                QLineEdit& edSegunda, CondicionOperacion& c, const char* atributo) {
  // One attribute serves both units, so only the edit of the unit in force shows it. The button is
  // checked last; if that toggles it, the window's own rule opens and closes the same two edits in
  // the same way.
  QLineEdit& abierta = primera ? edPrimera : edSegunda;
  QLineEdit& cerrada = primera ? edSegunda : edPrimera;
  vaciarEdicion(cerrada);
  mostrarEdicion(abierta, c, atributo);
  (primera ? rbPrimera : rbSegunda).setChecked(true);
}

// Every button of the group unchecked (an exclusive group keeps one
// checked otherwise).
void desmarcar(const std::vector<QRadioButton*>& botones) {
  for (QRadioButton* b : botones) {
    // Exclusivity is lifted for one button at a time and put back as it was. The toggled signal
    // this may send carries false, which the window's handlers ignore.
    const bool exclusivo = b->autoExclusive();
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(exclusivo);
  }
}

struct Carga {
  const char* palabra;
  QRadioButton* TforVentanaAsignarPropiedades::*modo;  // null: not conditioned
};
// Showing and reading both walk this table, so a row added here works in both directions.
// UNCONDITIONED is handled apart because it has no mode button.
constexpr Carga kCargas[] = {
    {"CONDITIONED", &TforVentanaAsignarPropiedades::rbMultizona},
    {"CONDITIONED-TI", &TforVentanaAsignarPropiedades::rbTemImp},
    {"CONDITIONED-TM", &TforVentanaAsignarPropiedades::rbTemMed},
    {"CONDITIONED-TP", &TforVentanaAsignarPropiedades::rbTemMedPon},
};

void mostrarCargaPunta(CondicionOperacion& c, TforVentanaAsignarPropiedades& v) {
  const std::string carga = texto(c, "Carga punta");
  const std::vector<QRadioButton*> principales{v.rbAcondicionado, v.rbNoAcondicionado, v.rbNoHabitable};
  const std::vector<QRadioButton*> modos{v.rbMultizona, v.rbTemImp, v.rbTemMed, v.rbTemMedPon};
  for (const Carga& k : kCargas)
    if (carga == k.palabra) {
      v.rbAcondicionado->setChecked(true);
      (v.*k.modo)->setChecked(true);
      // Only the imposed temperature has values of its own to show. Whether their edits stay open
      // is settled later, when mostrarCondicion calls actualizarTemperaturas.
      if (carga == "CONDITIONED-TI") {
        mostrarEdicion(*v.edTemVer, c, "Temperatura verano");
        mostrarEdicion(*v.edTemInv, c, "Temperatura invierno");
      }
      return;
    }
  if (carga == "UNCONDITIONED") {
    // The mode buttons keep their state here. They are disabled afterwards by
    // actualizarModosAcondicionado, and the reading looks at them only under rbAcondicionado.
    v.rbNoAcondicionado->setChecked(true);
    return;
  }
  // A type the buttons do not name: none checked, and the reading keeps it.
  desmarcar(principales);
  desmarcar(modos);
}

// Writes only what a checked button names. With no main option checked, or with rbAcondicionado
// and no mode, the condition keeps the type it had.
void leerCargaPunta(CondicionOperacion& c, TforVentanaAsignarPropiedades& v, bool propia) {
  if (v.rbAcondicionado->isChecked()) {
    for (const Carga& k : kCargas)
      if ((v.*k.modo)->isChecked()) {
        ponerTexto(c, "Carga punta", k.palabra);
        if (std::string(k.palabra) == "CONDITIONED-TI") {
          leerEdicion(*v.edTemVer, c, "Temperatura verano", propia);
          leerEdicion(*v.edTemInv, c, "Temperatura invierno", propia);
        }
        return;
      }
    return;
  }
  if (v.rbNoAcondicionado->isChecked() || v.rbNoHabitable->isChecked()) ponerTexto(c, "Carga punta", "UNCONDITIONED");
}

}  // namespace

// Signals of edits and buttons are not blocked, so filling runs the window's handlers, the change
// mark included. A caller that wants the pages to count as unchanged must clear hayCambios after
// this returns, not before.
void mostrarCondicion(CondicionOperacion& c, TforVentanaAsignarPropiedades& v) {
  v.ponCondicionMostrada(&c);
  v.edPotOcu->setEnabled(false);
  v.edPotEqu->setEnabled(false);

  std::vector<std::string> nombres;
  if (bdCondicionOperacion* lista = bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma))
    lista->dameNombresHijos(nombres);
  controles::rellenarLista(*v.cbNombre, nombres, c.dameNombre(), controles::estado(c, "Nombre"));
  // The box's text is set apart from its chosen item, so a condition that is not in the program's
  // list, such as the window's blank one, still shows its name.
  v.cbNombre->setEditText(QString::fromStdString(c.dameNombre()));

  llenarLista(*v.cbDescripcionO, descripcionesDeTipo("Ocupación"), c, "Descripción Ocupación");
  llenarLista(*v.cbDescripcionE, descripcionesDeTipo("Equipo"), c, "Descripción Equipo");

  mostrarPar(logico(c, "Persona"), *v.rbPersonas, *v.edPersonas, *v.rbAreaPersonas, *v.edAreaPersonas, c,
             "Valor Ocupación");
  mostrarEdicion(*v.edPotOcu, c, "Potencia Ocupación");
  // mostrarEdicion has just opened the edit; this power is displayed on the page but not typed
  // there.
  v.edPotOcu->setEnabled(false);
  mostrarPar(logico(c, "KW equ"), *v.rbKWEqu, *v.edKWEqu, *v.rbWAreaEqu, *v.edWAreaEqu, c, "Valor Equipo");
  mostrarEdicion(*v.edPotEqu, c, "Potencia Equipo");
  v.edPotEqu->setEnabled(false);

  llenarLista(*v.cbTipoIluminacion, CondicionOperacion::tiposIluminacion(), c, "Tipo Iluminación");
  mostrarPar(logico(c, "KW ilu"), *v.rbKWIlu, *v.edKWIlu, *v.rbWAreaIlu, *v.edWAreaIlu, c, "Valor Iluminación");

  const std::vector<std::string> internas = horariosDeGrupo("Internas");
  llenarLista(*v.cbHorarioO, internas, c, "Horario Ocupación");
  llenarLista(*v.cbHorarioI, internas, c, "Horario Iluminación");
  llenarLista(*v.cbHorarioE, internas, c, "Horario Equipo");

  mostrarEdicion(*v.edPeso, c, "Peso Mobiliario");

  llenarLista(*v.cbHorarioF, horariosDeGrupo("Ventilación"), c, "Horario Infiltración");
  llenarLista(*v.cbMetodo, CondicionOperacion::metodosInfiltracion(), c, "Método Infiltración");
  const bool caudal = logico(c, "Usa caudal");
  (caudal ? v.rbCaudal : v.rbRenovaciones)->setChecked(true);
  // Unlike the pairs above, the two rates are separate attributes, so both edits show their value
  // and only the one in use is open.
  mostrarEdicion(*v.edCaudal, c, "Caudal");
  mostrarEdicion(*v.edRenovaciones, c, "Renovación");
  v.edCaudal->setEnabled(caudal);
  v.edRenovaciones->setEnabled(!caudal);

  mostrarEdicion(*v.edSolar, c, "Fracción solar");

  const std::vector<std::string> temperaturas = horariosDeGrupo("Temperaturas");
  llenarLista(*v.cbHorMax, temperaturas, c, "Horario máximo");
  llenarLista(*v.cbHorMin, temperaturas, c, "Horario mínimo");
  llenarLista(*v.cbHorFun, horariosDeGrupo("Equipos"), c, "Horario funcionamiento");

  llenarLista(*v.cbTipEsp, CondicionOperacion::tiposEspacio(), c, "Tipo espacio");
  // Has to follow the filling of cbTipEsp, because the rule goes by the text that list shows.
  v.actualizarTipoEspacio();

  std::vector<std::string> estandar;
  if (bdCondicionOperacion* lista = bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar))
    lista->dameNombresFiltrados2(estandar);
  llenarLista(*v.cbConCTE, estandar, c, "Condición CTE");

  mostrarCargaPunta(c, v);
  // Checking a button that already is checked runs no rule.
  v.actualizarModosAcondicionado();
  v.actualizarTemperaturas();

  mostrarEdicion(*v.edCal, c, "Calefación");
  mostrarEdicion(*v.edRef, c, "Refrigeración");

  int nivel = 0;
  c.dameAtributoEntero("Nivel", nivel);
  // Stored levels start at 1 and button ids at 0, so level 3 chooses id 2. If the attribute gives
  // 0 the index is -1, no button has it, and none is chosen.
  v.elegirNivel(nivel - 1);
}

void leerFormularioCondicion(CondicionOperacion& c, TforVentanaAsignarPropiedades& v) {
  // Identity of the object decides, not its name. For a condition just created it is false, and
  // the edits read below are written whether touched or not.
  const bool propia = v.dameCondicionMostrada() == &c;
  // The reading renames the condition to the box's text; a caller that needs another name must set
  // it again afterwards.
  c.ponAtributoTexto("Nombre", v.cbNombre->currentText().toStdString());
  leerLista(*v.cbHorarioO, c, "Horario Ocupación");
  leerLista(*v.cbDescripcionO, c, "Descripción Ocupación");
  leerEdicion(*v.edPotOcu, c, "Potencia Ocupación", propia);
  // The flag says which unit the value is in. After the user switches options, the edit now open
  // carries no stamp, so its text is written even for the condition shown.
  c.ponAtributoLogico("Persona", v.rbPersonas->isChecked());
  leerEdicion(v.rbPersonas->isChecked() ? *v.edPersonas : *v.edAreaPersonas, c, "Valor Ocupación", propia);
  leerLista(*v.cbHorarioI, c, "Horario Iluminación");
  leerLista(*v.cbTipoIluminacion, c, "Tipo Iluminación");
  c.ponAtributoLogico("KW ilu", v.rbKWIlu->isChecked());
  leerEdicion(v.rbKWIlu->isChecked() ? *v.edKWIlu : *v.edWAreaIlu, c, "Valor Iluminación", propia);
  leerLista(*v.cbHorarioE, c, "Horario Equipo");
  leerLista(*v.cbDescripcionE, c, "Descripción Equipo");
  leerEdicion(*v.edPotEqu, c, "Potencia Equipo", propia);
  c.ponAtributoLogico("KW equ", v.rbKWEqu->isChecked());
  leerEdicion(v.rbKWEqu->isChecked() ? *v.edKWEqu : *v.edWAreaEqu, c, "Valor Equipo", propia);
  leerEdicion(*v.edPeso, c, "Peso Mobiliario", propia);
  leerLista(*v.cbHorarioF, c, "Horario Infiltración");
  c.ponAtributoLogico("Usa caudal", v.rbCaudal->isChecked());
  // Both rates are read whichever option is checked, each into its own attribute.
  leerEdicion(*v.edRenovaciones, c, "Renovación", propia);
  leerEdicion(*v.edCaudal, c, "Caudal", propia);
  leerLista(*v.cbMetodo, c, "Método Infiltración");
  leerEdicion(*v.edSolar, c, "Fracción solar", propia);
  leerLista(*v.cbTipEsp, c, "Tipo espacio");
  leerLista(*v.cbHorMax, c, "Horario máximo");
  leerLista(*v.cbHorMin, c, "Horario mínimo");
  leerLista(*v.cbHorFun, c, "Horario funcionamiento");
  leerLista(*v.cbConCTE, c, "Condición CTE");
  leerCargaPunta(c, v, propia);
  leerEdicion(*v.edCal, c, "Calefación", propia);
  leerEdicion(*v.edRef, c, "Refrigeración", propia);
  // No level chosen (the condition's is one the window does not offer):
  // the condition keeps it.
  if (const int nivel = v.nivelElegido(); nivel >= 0) c.ponAtributoEntero("Nivel", nivel + 1);
}

// Gives the same result as the window's rbKWIluClick without marking the pages as changed.
void actualizarEdicionIluminacion(TforVentanaAsignarPropiedades& v) {
  v.edKWIlu->setEnabled(v.rbKWIlu->isChecked());
  v.edWAreaIlu->setEnabled(!v.rbKWIlu->isChecked());
}
