// The controller's side of the correction factors: a stored table or
// curve in its panel, the acceptances of the three kinds of table and of
// the curve, the curve's formula text and the systems summary document.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "core/Directorios.h"
#include "hvac/editor/DefinicionFactores.h"
#include "hvac/editor/RejillasFactor.h"
#include "hvac/editor/ServiciosEditor.h"
#include "hvac/editor/TFormVentanaSistemas.h"
#include "hvac/editor/vistaGeneral.h"
#include "hvac/library/Curva.h"
#include "hvac/library/TablaFactor.h"
#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdUnidadesTerminales.h"
#include "platform/Avisos.h"
#include "platform/Procesos.h"

using namespace hvac::rejillas;

namespace {

QString q(const std::string& t) { return QString::fromStdString(t); }
std::string s(const QString& t) { return t.toStdString(); }

std::string atributo(ObjetoBase& o, const std::string& nombre) {
  std::string v;
  o.dameAtributoTexto(nombre, v);
  return v;
}

bdTablas* factoresDelPrograma() { return bdTablas::dameInstancia(bdLibreria::kPrograma); }

// The project factor of that name; null for none (or the list's own name).
ObjetoBase* factorDelPrograma(const std::string& nombre) {
  bdTablas* lista = factoresDelPrograma();
  ObjetoBase* f = lista->buscarPorNombre(nombre);
  return f == lista ? nullptr : f;
}

void mensaje(const std::string& texto) { plataforma::mostrarMensaje(texto, "Información"); }

// The combo box's item equal to the text, letter case ignored; none when
// it has none.
void elegir(QComboBox* c, const std::string& texto) { c->setCurrentIndex(c->findText(q(texto), Qt::MatchFixedString)); }

}  // namespace

// --- A stored factor in its panel -----------------------------------------------------------------

namespace {

// The accept button of a factor's panel, by its type code; null for none.
const char* botonFactor(std::uint8_t tipo) {
  switch (tipo) {
    case TablasTip1::TIPO: return "AceptarTab1";
    case TablasTip2::TIPO: return "AceptarTab2";
    case TablasTip3::TIPO: return "AceptarTab3";
    case 65: return "AceptarCurva";
    default: return nullptr;
  }
}

}  // namespace

void vistaGeneral::mostrarFactor(ObjetoBase& factor, bool baseDatos) {
  TFormVentanaSistemas* v = ventana;
  const char* boton = botonFactor(factor.dameTipo());
  if (!v || !boton) return;
  auto texto = [this](const char* caja, const std::string& t) { edicion(caja)->setText(q(t)); };
  const bool modificado = v->modificado;
  v->rellenandoFactor = true;
  ocultarPaneles();
  switch (factor.dameTipo()) {
    case TablasTip1::TIPO: {
      auto& t = static_cast<TablasTip1&>(factor);
      v->panel("PanelTabTip1")->show();
      texto("RotNomTabTip1", t.dameNombre());
      const std::string clase = atributo(t, "TipoTabla");
      texto("RotTipEquTab1", baseDatos ? clase : hvac::captionTablaDeClase(clase));
      texto("RotTabDisTab1", atributo(t, "SubTipo"));
      texto("NomVal1_1", atributo(t, "nomVariable1"));
      texto("miV1_1", atributo(t, "MinimoVariableIndependiente1"));
      texto("maV1_1", atributo(t, "MaximoVariableIndependiente1"));
      const int n = t.dameNumeroValores();
      v->filasTabla = n;
      rejillaUnaVariable(v->ListaVal1, n);
      for (int i = 0; i < n && i < t.dameNumeroValoresVD(); ++i) {
        const std::vector<std::string> fila = t.dameFila(i);
        ponerCelda(v->ListaVal1, i, 0, q(fila[0]));
        ponerCelda(v->ListaVal1, i, 1, q(fila[1]));
      }
      break;
    }
    case TablasTip2::TIPO: {
      auto& t = static_cast<TablasTip2&>(factor);
      v->panel("PanelTabTip2")->show();
      texto("RotNomTabTip2", t.dameNombre());
      texto("RotTipEquiTip2", atributo(t, "TipoTabla"));
      texto("RotTabDisTab2", atributo(t, "SubTipo"));
      for (int k = 1; k <= 2; ++k) {
        const std::string n = std::to_string(k);
        texto(("NomVal" + n + "_2").c_str(), atributo(t, "nomVariable" + n));
        texto(("miV" + n + "_2").c_str(), atributo(t, "MinimoVariableIndependiente" + n));
        texto(("maV" + n + "_2").c_str(), atributo(t, "MaximoVariableIndependiente" + n));
      }
      const int m1 = t.dameNumeroValoresVI(1), m2 = t.dameNumeroValoresVI(2);
      v->columnasTabla = m1;
      v->filasTabla = m2;
      rejillaDosVariables(v->ListaVal2, m2, m1, "Vi1", "Vi2");
      for (int r = 0; r < m2; ++r)
        for (int c = 0; c < m1; ++c)
          if (const int i = r * m1 + c; i < t.dameNumeroValoresVD()) ponerCelda(v->ListaVal2, r + 2, c + 2, q(t.dameValorVD(i)));
      for (int c = 0; c < m1; ++c) ponerCelda(v->ListaVal2, 1, c + 2, q(t.dameValorVI(c, 1)));
      for (int r = 0; r < m2; ++r) ponerCelda(v->ListaVal2, r + 2, 1, q(t.dameValorVI(r, 2)));
      break;
    }
    case TablasTip3::TIPO: {
      auto& t = static_cast<TablasTip3&>(factor);
      v->panel("PanelTabTip3")->show();
      texto("RotNomTabTip3", t.dameNombre());
      texto("RotTipEquiTip3", atributo(t, "grupo"));
      texto("RotTabDisTip3", atributo(t, "SubTipo"));
      for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        texto(("NomVal" + n + "_3").c_str(), atributo(t, "nomVariable" + n));
        texto(("miV" + n + "_3").c_str(), atributo(t, "MinimoVariableIndependiente" + n));
        texto(("maV" + n + "_3").c_str(), atributo(t, "MaximoVariableIndependiente" + n));
      }
      const int m1 = t.dameNumeroValoresVI(1), m2 = t.dameNumeroValoresVI(2), m3 = t.dameNumeroValoresVI(3);
      v->filasTabla = m3;
      v->columnasTabla = m2;
      v->profundidadTabla = m1;
      v->capaActual = 0;
      rejillaCapas(v->ListaVal3V1, m1);
      rejillaDosVariables(v->ListaVal3, m3, m2, "Vi2", "Vi3");
      v->valoresTabla3.clear();
      for (int i = 0; i < m1 * m2 * m3; ++i)
        v->valoresTabla3.append(i < t.dameNumeroValoresVD() ? q(t.dameValorVD(i)) : QString());
      for (int i = 0; i < m1; ++i) ponerCelda(v->ListaVal3V1, 1, i, q(t.dameValorVI(i, 1)));
      for (int c = 0; c < m2; ++c) ponerCelda(v->ListaVal3, 1, c + 2, q(t.dameValorVI(c, 2)));
      for (int r = 0; r < m3; ++r) ponerCelda(v->ListaVal3, r + 2, 1, q(t.dameValorVI(r, 3)));
      v->colorearCapas();
      v->cargarCapaActual();
      break;
    }
    case 65: {
      auto& c = static_cast<Curva&>(factor);
      v->panel("PanelCurva")->show();
      texto("NombreCurva", c.dameNombre());
      elegir(v->TipoCurvaEquipo, hvac::dameNombreTipoEquipo(atributo(c, "tipoObjeto")));
      TFormVentanaSistemas::llenarRoles(v->TipoCurva, v->TipoCurvaEquipo->currentIndex());
      elegir(v->TipoCurva, atributo(c, "tipoPropiedad"));
      const int t = c.dameNumeroCoeficientes();
      bool entero = false;
      int n = q(atributo(c, "numeroVariablesIndependientes")).trimmed().toInt(&entero);
      if (!entero || n < 0) n = 2;
      rejillasCurva(v->GridCurvas, v->Cur_MaxMin, t, n);
      for (int i = 1; i <= t; ++i) {
        ponerCelda(v->GridCurvas, i, 1, q(c.dameCoeficiente(i - 1)));
        for (int k = 0; k < n; ++k)
          if (const int e = (i - 1) * n + k; e < c.dameNumeroExponentes()) ponerCelda(v->GridCurvas, i, k + 2, q(c.dameExponente(e)));
      }
      for (int i = 0; i < n && i < c.dameNumeroVariables(); ++i) {
        ponerCelda(v->Cur_MaxMin, 1, i + 1, q(c.dameNombreVariable(i)));
        ponerCelda(v->Cur_MaxMin, 2, i + 1, q(c.dameMaximoVariable(i)));
        ponerCelda(v->Cur_MaxMin, 3, i + 1, q(c.dameMinimoVariable(i)));
      }
      actualizarFormula();
      break;
    }
    default: break;
  }
  v->findChild<QPushButton*>(boton)->setText(baseDatos ? "Importar" : "Aceptar");
  v->rellenandoFactor = false;
  v->modificado = modificado;
}

void vistaGeneral::importarFactorSeleccionado() {
  if (!ventana) return;
  bdTablas* lista = bdTablas::dameInstancia(bdLibreria::kEstandar);
  ObjetoBase* factor = lista->buscarPorNombre(ventana->nombreSeleccionado);
  if (factor && factor != lista && botonFactor(factor->dameTipo()))
    factor->copiarAPrograma(factor, false);
  else
    mensaje("Error en la importación. Nombre no encontrado.");
  cargarArbolProyecto();
  ocultarPaneles();
}

// --- Tables ----------------------------------------------------------------------------------------

namespace {

// The texts of a grid's cells from (fila, columna) on, along a row or
// down a column.
std::vector<std::string> fila(const QTableWidget* g, int r, int desde) {
  std::vector<std::string> t;
  for (int c = desde; c < g->columnCount(); ++c) t.push_back(s(celda(g, r, c)));
  return t;
}
std::vector<std::string> columna(const QTableWidget* g, int c, int desde) {
  std::vector<std::string> t;
  for (int r = desde; r < g->rowCount(); ++r) t.push_back(s(celda(g, r, c)));
  return t;
}

// Every data cell emptied (row 0 and column 0 keep their headings).
void vaciarDatos(QTableWidget* g, int desdeFila, int desdeColumna) {
  for (int r = desdeFila; r < g->rowCount(); ++r)
    for (int c = desdeColumna; c < g->columnCount(); ++c)
      if (QTableWidgetItem* i = g->item(r, c)) i->setText(QString());
}

}  // namespace

void vistaGeneral::aceptarTablaTip1() {
  TFormVentanaSistemas* v = ventana;
  if (!v) return;
  bdTablas* lista = factoresDelPrograma();
  ObjetoBase* tabla = nullptr;
  if (v->esNuevo) {
    const std::string nombre = s(edicion("NombreTabla")->text());
    tabla = lista->dameItem(lista->crearHijoNombre(nombre.empty() ? "TablaTip1" : nombre, TablasTip1::TIPO, false));
  } else {
    tabla = factorDelPrograma(v->nombreSeleccionado);
  }
  auto* t = dynamic_cast<TablasTip1*>(tabla);
  if (t) {
    const bool modificado = v->modificado;
    t->vaciarValores();
    for (int r = 0; r < v->ListaVal1->rowCount(); ++r) {
      t->anadirValorVI(s(celda(v->ListaVal1, r, 0)), 1);
      t->anadirValorVD(s(celda(v->ListaVal1, r, 1)));
    }
    t->ponAtributoTexto("TipoTabla", hvac::claseDeCaptionTabla(s(edicion("RotTipEquTab1")->text())));
    t->ponAtributoTexto("SubTipo", s(edicion("RotTabDisTab1")->text()));
    const std::string candidato = s(edicion("RotNomTabTip1")->text());
    if (!v->esNuevo && candidato != v->nombreSeleccionado) {
      if (factorDelPrograma(candidato) || candidato.empty())
        mensaje("Ya existe un factor de corrección con ese nombre");
      else if (!hvac::factorEnUso(v->nombreSeleccionado, true))
        t->ponNombre(candidato);
    }
    t->ponAtributoTexto("nomVariable1", s(edicion("NomVal1_1")->text()));
    t->ponAtributoTexto("MaxVarInd1", s(edicion("maV1_1")->text()));
    t->ponAtributoTexto("MinVarInd1", s(edicion("miV1_1")->text()));
    v->rellenandoFactor = true;
    vaciarDatos(v->ListaVal1, 0, 0);
    v->rellenandoFactor = false;
    if (modificado) t->ponAtributoLogico("Modificado", true);
  }
  ocultarPaneles();
  cargarArbolProyecto();
}

namespace {

// The values of a two- or three-variable table's panel into the table:
// each variable's, then the dependent ones.
void guardarValores(TablaFactor& t, TFormVentanaSistemas& v, int variables) {
  t.vaciarValores();
  if (variables == 2) {
    for (const std::string& x : fila(v.ListaVal2, 1, 2)) t.anadirValorVI(x, 1);
    for (const std::string& x : columna(v.ListaVal2, 1, 2)) t.anadirValorVI(x, 2);
    for (int r = 2; r < v.ListaVal2->rowCount(); ++r)
      for (const std::string& x : fila(v.ListaVal2, r, 2)) t.anadirValorVD(x);
  } else {
    for (const std::string& x : fila(v.ListaVal3V1, 1, 0)) t.anadirValorVI(x, 1);
    for (const std::string& x : fila(v.ListaVal3, 1, 2)) t.anadirValorVI(x, 2);
    for (const std::string& x : columna(v.ListaVal3, 1, 2)) t.anadirValorVI(x, 3);
    for (const QString& x : v.valoresTabla3) t.anadirValorVD(s(x));
  }
}

// After a three-variable table is stored: its store and the variables'
// values emptied.
void vaciarTabla3(TFormVentanaSistemas& v) {
  v.valoresTabla3.clear();
  v.rellenandoFactor = true;
  vaciarDatos(v.ListaVal3V1, 1, 0);
  vaciarDatos(v.ListaVal3, 1, 1);
  v.rellenandoFactor = false;
}

}  // namespace

void vistaGeneral::aceptarTablaTip2() { aceptarTablaVarias(2); }
void vistaGeneral::aceptarTablaTip3() { aceptarTablaVarias(3); }

void vistaGeneral::aceptarTablaVarias(int variables) {
  TFormVentanaSistemas* v = ventana;
  if (!v) return;
  const std::string sufijo = "_" + std::to_string(variables);
  auto variablesDesdeCajas = [&](TablaFactor& t) {
    for (int k = 1; k <= variables; ++k)
      t.ponAtributoTexto("nomVariable" + std::to_string(k), s(edicion("NomVal" + std::to_string(k) + sufijo)->text()));
    for (int k = 1; k <= variables; ++k) {
      const std::string n = std::to_string(k);
      t.ponAtributoTexto("MaxVarInd" + n, s(edicion("maV" + n + sufijo)->text()));
      t.ponAtributoTexto("MinVarInd" + n, s(edicion("miV" + n + sufijo)->text()));
    }
  };
  const bool modificado = v->modificado;
  bdTablas* lista = factoresDelPrograma();
  const std::uint8_t tipo = variables == 2 ? TablasTip2::TIPO : TablasTip3::TIPO;
  if (v->esNuevo) {
    const std::string nombre = s(edicion("NombreTabla")->text());
    const bool tomado = lista->buscarPorNombre(nombre) != nullptr;
    auto* t = dynamic_cast<TablaFactor*>(lista->dameItem(lista->crearHijo("tabla", tipo)));
    if (t) {
      if (!tomado) t->ponNombre(nombre);
      else mensaje("Ya existe un factor de corrección con ese nombre se renombrara a: " + t->dameNombre());
      guardarValores(*t, *v, variables);
      t->ponAtributoTexto("TipoTabla", hvac::claseDeCaptionTabla(s(v->Tipos->currentText())));
      t->ponAtributoTexto("SubTipo", s(variables == 2 ? edicion("RotTabDisTab2")->text() : v->TiposTabla->currentText()));
      variablesDesdeCajas(*t);
      if (variables == 3) vaciarTabla3(*v);
      if (modificado) t->ponAtributoLogico("Modificado", true);
    }
  } else if (!hvac::factorEnUso(v->nombreSeleccionado, true)) {
    if (auto* t = dynamic_cast<TablaFactor*>(factorDelPrograma(v->nombreSeleccionado));
        t && t->dameNumeroVariables() == variables) {
      guardarValores(*t, *v, variables);
      if (variables == 3) vaciarTabla3(*v);
      const std::string candidato = s(edicion("RotNomTabTip" + std::to_string(variables))->text());
      if (candidato != t->dameNombre() && !hvac::factorEnUso(candidato, true)) {
        if (factorDelPrograma(candidato) || candidato.empty()) mensaje("Ya existe un factor de corrección con ese nombre");
        else t->ponNombre(candidato);
      }
      variablesDesdeCajas(*t);
      if (modificado) t->ponAtributoLogico("Modificado", true);
    }
  }
  cargarArbolProyecto();
  ocultarPaneles();
}

// --- Curves ---------------------------------------------------------------------------------------

void vistaGeneral::aceptarCurva(bool esNuevo, const std::string& seleccionado) {
  TFormVentanaSistemas* v = ventana;
  if (!v) return;
  const std::string candidato = s(edicion("NombreCurva")->text());
  if (candidato.empty() || v->TipoCurvaEquipo->currentText().isEmpty() || v->TipoCurva->currentText().isEmpty()) {
    mensaje("Debe Completar todos los campos");
    return;
  }
  bdTablas* lista = factoresDelPrograma();
  Curva* c = nullptr;
  if (esNuevo) c = dynamic_cast<Curva*>(lista->dameItem(lista->crearHijo("Curva", 65)));
  else c = dynamic_cast<Curva*>(factorDelPrograma(seleccionado));
  if (!c) {
    // The curve is no longer in the project: nothing to store.
    ocultarPaneles();
    cargarArbolProyecto();
    return;
  }
  const bool modificado = v->modificado;
  QTableWidget* terminos = v->GridCurvas;
  QTableWidget* variables = v->Cur_MaxMin;
  c->vaciarTerminos();
  for (const std::string& x : columna(terminos, 1, 1)) c->anadirCoeficiente(x);
  for (int r = 1; r < terminos->rowCount(); ++r)
    for (const std::string& x : fila(terminos, r, 2)) c->anadirExponente(x);
  c->vaciarVariables();
  for (const std::string& x : fila(variables, 1, 1)) c->anadirNombreVariable(x);
  for (const std::string& x : fila(variables, 2, 1)) c->anadirMaximoVariable(x);
  for (const std::string& x : fila(variables, 3, 1)) c->anadirMinimoVariable(x);
  c->ponAtributoTexto("tipoObjeto", hvac::dameClaseTipoEquipo(s(v->TipoCurvaEquipo->currentText())));
  c->ponAtributoTexto("tipoPropiedad", s(v->TipoCurva->currentText()));
  c->ponAtributoReal("numeroVariablesIndependientes", static_cast<float>(variables->columnCount() - 1));
  if (!esNuevo && hvac::factorEnUso(seleccionado, true)) {
    // In use: the name stays (the warning was shown).
  } else if (hvac::factorEnUso(candidato, false)) {
    // A name an equipment names: not taken over.
  } else if (candidato != c->dameNombre() && factorDelPrograma(candidato)) {
    mensaje(esNuevo ? "Ya existe un factor de corrección con ese nombre se renombrara a: " + c->dameNombre()
                    : std::string("Ya existe un factor de corrección con ese nombre"));
  } else {
    c->ponNombre(candidato);
  }
  ocultarPaneles();
  cargarArbolProyecto();
  if (modificado) c->ponAtributoLogico("Modificado", true);
}

void vistaGeneral::actualizarFormula() {
  TFormVentanaSistemas* v = ventana;
  if (!v) return;
  std::vector<std::vector<std::string>> terminos;
  for (int r = 1; r < v->GridCurvas->rowCount(); ++r) terminos.push_back(fila(v->GridCurvas, r, 1));
  v->formula->setPlainText(q(hvac::textoFormula(terminos)));
}

// --- The summary document -------------------------------------------------------------------------

void vistaGeneral::escribirResumenPDF() {
  const std::string base = "pruebaPDFSis";
  if (!escribirResumen || !escribirResumen(base)) return;
  plataforma::procesos().abrirDocumento(Directorios::dameInstancia()->dameRutaDocumentos(base + ".pdf"));
}
