#include "editors/vista3d/HerramientaForjados.h"

#include <cmath>
#include <optional>
#include <string>

#include <vtkActor.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>

#include "core/Error.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "editing/Forjados.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/AyudasEditor3D.h"
#include "editors/vista3d/ElementoEnMarcadores.h"
#include "model/building/BuscarElemento.h"
#include "model/envelope/Muro.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/project/Defectos.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"

using plataforma::Icono;
using plataforma::PuntoEscena;
using namespace editor3d;

namespace {

bool chileno() {
  return Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno;
}

void informar(const std::string& texto) {
  plataforma::mostrarMensaje(texto, "Información", Icono::Informacion);
}
void error(const std::string& texto) {
  plataforma::mostrarMensaje(texto, "Error", Icono::Error);
}

// The slab kinds: the menu entry and its caption, the element a click
// "Igual al Espacio" makes, whether it is a floor, the wall kind and
// construction of a slab drawn by hand, the construction of the edition with
// reference constructions.
struct TipoForjado {
  const char* entrada;
  const char* texto;
  const char* clase;
  bool suelo;
  std::uint8_t tipoManual;
  std::string Defectos::*construccion;
  const char* referencia;
};
const TipoForjado kTipos[] = {
    {"SueloTerreno", "Contacto con el Terreno", "Suelo", true, ParedContactoTerreno::TIPO, &Defectos::ForjadosTerreno,
     "LAY_referencia_CTerreno"},
    {"SueloInterior", "Otro espacio", "SueloInterior", true, ParedInterior::TIPO,
     &Defectos::ParticionesInterioresConstruccion, "LAY_referencia_Forjado"},
    {"SueloExterior", "Exterior", "SueloExterior", true, ParedExterior::TIPO, &Defectos::ForjadosExteriores,
     "LAY_referencia_Cubierta"},
    {"TechoTerreno", "Contacto con el Terreno", "TechoTerreno", false, ParedContactoTerreno::TIPO, &Defectos::ForjadosTerreno,
     "LAY_referencia_CTerreno"},
    {"TechoInterior", "Otro espacio", "TechoInterior", false, ParedInterior::TIPO,
     &Defectos::ParticionesInterioresConstruccion, "LAY_referencia_Forjado"},
    {"TechoExterior", "Exterior", "TechoExterior", false, ParedExterior::TIPO, &Defectos::ForjadosExteriores,
     "LAY_referencia_Cubierta"},
    {"SueloAdiabatico", "Adiabático", "SueloInterior", true, ParedInterior::TIPO,
     &Defectos::ParticionesInterioresConstruccion, "LAY_referencia_Forjado"},
    {"TechoAdiabatico", "Adiabático", "TechoInterior", false, ParedInterior::TIPO,
     &Defectos::ParticionesInterioresConstruccion, "LAY_referencia_Forjado"},
};

const TipoForjado* tipoDe(int tipo) {
  return tipo >= 1 && tipo <= 8 ? &kTipos[tipo - 1] : nullptr;
}

HerramientaForjados::GrupoForjado grupoDe(int tipo) {
  if (tipo == 1 || tipo == 4) return HerramientaForjados::GrupoForjado::Terreno;
  if (tipo == 3 || tipo == 6) return HerramientaForjados::GrupoForjado::Exterior;
  return HerramientaForjados::GrupoForjado::Interior;
}

bool adiabatico(int tipo) {
  return tipo == 7 || tipo == 8;
}

// The element out of the scene and out of its space.
void quitarElemento(Espacio& e, Muro* m) {
  if (!m) return;
  m->quitarDe3D();
  e.quitarMuro(m);
}

// The space of the floor under the plan point (its placed outline, border
// counting).
Espacio* espacioEn(Planta* planta, float x, float y) {
  for (Espacio* e : hijosDe<Espacio>(planta))
    if (e->contienePuntoColocado(x, y, true)) return e;
  return nullptr;
}

double distancia(const PuntoEscena& a, const PuntoEscena& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// The auxiliary markers are hit as the others: within their sphere, widened
// a little.
constexpr double kHolgura = 1.1;

}  // namespace

HerramientaForjados::HerramientaForjados(EditorHerramientas3D& editor)
    : HerramientaEditor3D(editor),
      btnForjadoAutomatico_(editor.declararControl("btnForjadoAutomatico", "Igual al Espacio")),
      btnForjadoManual_(editor.declararControl("btnForjadoManual", "Manual")) {
  btnForjadoAutomatico_.abajo = true;
  for (const TipoForjado& t : kTipos) editor_.declararControl(t.entrada, t.texto);
  editor_.declararControl("btnFin2", "Fin");
}

// --- Automatic slabs -------------------------------------------------------------------------------

void HerramientaForjados::ToolButton5Click(bool conEmisor) {
  const bool cl = chileno();
  if (conEmisor) {
    if (!editor_.cederPaso(*this)) return;
    if (editor_.rechazarInicio(
            {{&editor_.botones().btnCrearPlanta, cl ? "Termine de crear el Piso antes de crear Losas"
                                   : "Termine de crear la Planta antes de crear Forjados"},
             {&editor_.botones().btnCrearEspacio, cl ? "Termine de crear el Espacio antes de crear Losas"
                                    : "Termine de crear el Espacio antes de crear Forjados"}}))
      return;
    editor_.pararOtras(*this);
  }
  editor_.marcarCambios();
  editor_.botones().btnHacha.abajo = false;
  editor_.ponModo(Interruptor::Dividir, false);
  auto terminar = [this] {
    if (escena()) escena()->renderizar();
    editor_.cambiado();
  };
  if (editor_.nombrePlantaActual().empty()) {
    informar(cl ? "Debe seleccionar una planta a la que crear la losa"
                : "Debe seleccionar una planta a la que crear el forjado");
    terminar();
    return;
  }
  Planta* planta = editor_.plantaActualModelo();
  if (!planta) {
    error("Error al buscar la planta actual");
    editor_.cambiado();
    return;
  }
  ordenes::crearForjados(*planta);
  terminar();
}

// --- The slab tool -------------------------------------------------------------------------------

void HerramientaForjados::btnForjadosClick(bool conEmisor) {
  (void)conEmisor;
  const bool cl = chileno();
  if (!editor_.cederPaso(*this)) return;
  if (editor_.rechazarInicio(
          {{&editor_.botones().btnCrearPlanta, cl ? "Termine de crear la Planta antes de crear Losas"
                                 : "Termine de crear la Planta antes de crear Forjados"},
           {&editor_.botones().btnCrearEspacio, cl ? "Termine de crear el Espacio antes de crear Losas"
                                  : "Termine de crear el Espacio antes de crear Forjados"}}))
    return;
  editor_.pararOtras(*this);
  editor_.botones().btnCrearPlanta.abajo = editor_.botones().btnCrearEspacio.abajo = false;
  editor_.ponModo(Interruptor::Planta, false);
  editor_.ponModo(Interruptor::Espacio, false);
  editor_.herramientasVertices(false);
  editor_.levantarNavegacion();
  for (Control* b : {&editor_.botones().btnLineaCumbre, &editor_.botones().btnLinea, &editor_.botones().btnCrearVentana, &editor_.botones().btnHacha, &editor_.botones().btnSombra})
    (*b).abajo = false;
  for (Interruptor m : {Interruptor::LineaCumbre, Interruptor::Linea, Interruptor::Ventana,
                        Interruptor::Dividir, Interruptor::Sombra})
    editor_.ponModo(m, false);
  editor_.marcarCambios();
  Planta* planta = editor_.plantaActualModelo();
  const float radio = Defectos::dameInstancia()->Radio;
  if (!activa_) {
    activa_ = true;
    editor_.botones().btnForjados.abajo = true;
    if (!planta) {
      error("No hay planta seleccionada");
      activa_ = false;
      editor_.botones().btnForjados.abajo = false;
      editor_.cambiado();
      return;
    }
    for (Espacio* e : hijosDe<Espacio>(planta)) e->crearVertices3D(1.02f * radio);
    for (Linea* l : hijosDe<Linea>(bdLineas::dameInstancia()))
      if (l->tipoLinea == 1 && !l->tieneEsferas()) l->crearEsferas(radio);
    Planta* superior = plantaSuperior(editor_.nombrePlantaActual());
    Planta* inferior = plantaLlamada(planta->damePlantaAnterior());
    vtkRenderer* renderer = escena() ? escena()->renderer() : nullptr;
    esferasAuxiliares_.crearEsferasVertices(renderer, radio, superior, inferior);
    editor_.estado(
        cl ? "Creando Losas. Pulse el botón derecho del ratón para seleccionar el tipo de Losa"
           : "Creando Forjados. Pulse el botón derecho del ratón para seleccionar el tipo de Forjado");
    enCurso().numPuntos = 0;
    enCurso().puntos.clear();
    esferasAuxiliares_.crearEsferasCruce(renderer, *planta, superior, inferior);
  } else {
    editor_.estado(" ");
    activa_ = false;
    editor_.botones().btnForjados.abajo = false;
    if (planta)
      for (Espacio* e : hijosDe<Espacio>(planta)) e->borrarVertices3D();
    esferasAuxiliares_.borrar();
  }
  if (escena()) {
    escena()->renderer()->ResetCameraClippingRange();
    escena()->renderizar();
  }
  editor_.cambiado();
}

bool HerramientaForjados::terminarForjadoManual(int tipo, bool avisar) {
  const TipoForjado* t = tipoDe(tipo);
  if (!t) return true;
  int& codigo = forjados_[static_cast<int>(grupoDe(tipo))];
  auto* e = codigo ? dynamic_cast<Muro*>(buscarElemento(codigo)) : nullptr;
  codigo = 0;
  if (!e) return true;
  if (e->dameVertices().size() < 3) {
    if (avisar) error("El elemento definido no es correcto");
    if (auto* espacio = dynamic_cast<Espacio*>(e->damePadre())) quitarElemento(*espacio, e);
    return false;
  }
  if (Version::dameInstancia()->dameVersion() == Version::kTemudaro)
    e->ponAtributoTexto("Construcción", t->referencia);
  e->calcularPoligonoPropio();
  e->calcularDimensiones();
  if (adiabatico(tipo)) e->ponAtributoTexto("TipoParamento", "ADIABATICO");
  e->calcularGeometria();
  if (escena()) escena()->renderizar();
  return true;
}

void HerramientaForjados::elegirTipoForjado(int tipo) {
  if (forjadoManual_) terminarForjadoManual(tipoForjado_, false);
  tipoForjado_ = tipo;
  enCurso().primerPunto = primerClic_ = true;
  enCurso().numPuntos = 0;
  enCurso().puntos.clear();
  enCurso().espacioAsignado = false;
  editor_.cambiado();
}

void HerramientaForjados::btnFin2Click() {
  editor_.levantarNavegacion();
  editor_.estado("");
  enCurso().primerPunto = true;
  // A slab of too few vertices is refused and the tool stays on for it.
  if (forjadoManual_ && !terminarForjadoManual(tipoForjado_, true)) {
    editor_.cambiado();
    return;
  }
  if (activa_) btnForjadosClick(false);
  editor_.marcarCambios();
  editor_.cambiado();
}

// --- Slab clicks ---------------------------------------------------------------------------------

void HerramientaForjados::pulsar(const PuntoEscena& p) {
  if (tipoForjado_ == 0) {
    error(chileno() ? "Seleccione el tipo de losa a crear" : "Seleccione el tipo de forjado a crear");
    return;
  }
  if (forjadoManual_)
    forjadoManualEn(p);
  else
    forjadoIgualAlEspacio(p);
}

void HerramientaForjados::forjadoIgualAlEspacio(const PuntoEscena& p) {
  Planta* planta = editor_.plantaActualModelo();
  Espacio* espacio = planta ? espacioEn(planta, p.x, p.y) : nullptr;
  if (!espacio) return;
  editor_.ponEspacioActual(espacio->dameNombre(), poligonoDe(espacio));
  if (!ordenes::mostrar(ordenes::forjadoIgualAlEspacio(*espacio, static_cast<ordenes::TipoForjado>(tipoForjado_), p.x, p.y)))
    return;
  editor_.marcarPoligono(espacio->dameCodigoUnico());
}

void HerramientaForjados::forjadoManualEn(const PuntoEscena& p) {
  Planta* planta = editor_.plantaActualModelo();
  bool elegido = false;
  PuntoEscena candidato{};
  std::vector<std::string> candidatos;
  auto ofrecer = [&](const PuntoEscena& c) {
    candidato = c;
    elegido = true;
  };
  // The end spheres of the 3D lines, then the markers of the floor's
  // spaces (at floor level and at their top).
  const std::vector<ElementoEnMarcadores::MarcadorTocado> tocados = enCurso().marcadoresEn(p, false);
  enCurso().colorearMarcadores(tocados, {0, 0, 1}, {1, 0, 0});
  for (const ElementoEnMarcadores::MarcadorTocado& m : tocados) {
    if (!m.espacio.empty() && candidatos.size() < ElementoEnMarcadores::kMaxIndices &&
        (candidatos.empty() || candidatos.back() != m.espacio))
      candidatos.push_back(m.espacio);
    ofrecer(m.centro);
  }
  std::vector<std::string> todos;
  for (Espacio* e : hijosDe<Espacio>(planta)) todos.push_back(e->dameNombre());
  // The neighbours' markers only when nothing nearer was hit; a picked one
  // turns green, the others take their set's colour back.
  auto marcadores = [&](const std::vector<EsferasAuxiliares::Marcador>& set, double r, double g, double b) {
    for (const EsferasAuxiliares::Marcador& m : set) {
      if (!m.fuente || !m.actor) continue;
      double c[3];
      m.fuente->GetCenter(c);
      const PuntoEscena centro{static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])};
      const bool tocado = !elegido && distancia(centro, p) <= kHolgura * m.fuente->GetRadius();
      if (tocado) {
        m.actor->GetProperty()->SetColor(0, 1, 0);
        ofrecer(centro);
      } else {
        m.actor->GetProperty()->SetColor(r, g, b);
      }
    }
  };
  marcadores(esferasAuxiliares_.vertices(), 0, 0, 1);
  marcadores(esferasAuxiliares_.cruces(), 1, 0, 0);
  if (escena()) escena()->renderizar();
  if (!elegido || !planta) return;

  const int tipo = tipoForjado_;
  const TipoForjado& t = *tipoDe(tipo);
  int& codigo = forjados_[static_cast<int>(grupoDe(tipo))];
  if (enCurso().primerPunto) {
    enCurso().espacioAsignado = false;
    if (candidatos.size() == 1) {
      enCurso().nombreEspacioAsignado = candidatos[0];
      enCurso().espacioAsignado = true;
    } else {
      enCurso().elegirPropietario(candidatos.empty() ? todos : candidatos);
    }
    if (!enCurso().espacioAsignado) return;
    auto* espacio = dynamic_cast<Espacio*>(planta->buscarPorNombre(enCurso().nombreEspacioAsignado));
    auto* m = espacio ? dynamic_cast<Muro*>(espacio->buscarPorNombre(
                            espacio->crearHijo(espacio->dameNombre() + "F", t.tipoManual)))
                      : nullptr;
    if (!m) return;
    m->ponAtributoTexto("Construcción", Defectos::dameInstancia()->*t.construccion);
    m->ponEspacio(planta, espacio->dameNombre());
    if (adiabatico(tipo)) m->ponAtributoTexto("TipoParamento", "ADIABATICO");
    codigo = m->dameCodigoUnico();
    enCurso().puntos.clear();
    enCurso().numPuntos = 0;
    enCurso().primerPunto = false;
  }
  auto* m = codigo ? dynamic_cast<Muro*>(buscarElemento(codigo)) : nullptr;
  if (!m) return;
  // The lists have room for so many points: one more is refused.
  if (enCurso().numPuntos >= ElementoEnMarcadores::kMaxPuntos || enCurso().numPuntos >= ElementoEnMarcadores::kMaxVerticesElemento) {
    Error::dameInstancia()->mostrarError(53);
    return;
  }
  enCurso().puntos.push_back(candidato);
  ++enCurso().numPuntos;
  avisarVertices(enCurso().numPuntos - 1);
  // The slab's corners are meant in its space's frame.
  auto* espacio = dynamic_cast<Espacio*>(m->damePadre());
  Coordenadas vertices;
  vertices.redimensionar(enCurso().numPuntos);
  for (int i = 0; i < enCurso().numPuntos; ++i) {
    const PuntoEscena& q = enCurso().puntos[static_cast<std::size_t>(i)];
    Point3 v{q.x, q.y, q.z};
    if (espacio) v = editor3d::enMarcoDe(*espacio, v);
    vertices.ponPunto(i, v.x, v.y, v.z);
  }
  m->ponPuntosSinDerivar(vertices);
}

// --- The menu's modes and marker views ------------------------------------------------------

void HerramientaForjados::btnForjadoManualClick() {
  forjadoManual_ = true;
  editor_.marcarExclusivo(btnForjadoManual_, btnForjadoAutomatico_);
}

void HerramientaForjados::btnForjadoAutomaticoClick() {
  primerClic_ = true;
  if (forjadoManual_) terminarForjadoManual(tipoForjado_, false);
  forjadoManual_ = false;
  editor_.marcarExclusivo(btnForjadoAutomatico_, btnForjadoManual_);
}

void HerramientaForjados::btnSueloClick() {
  esferasAuxiliares_.mostrarSuelo();
  if (Planta* p = editor_.plantaActualModelo())
    for (Espacio* e : hijosDe<Espacio>(p)) e->mostrarVerticesSuelo();
  if (escena()) escena()->renderizar();
}

void HerramientaForjados::btnTechoClick() {
  esferasAuxiliares_.mostrarTecho();
  if (Planta* p = editor_.plantaActualModelo())
    for (Espacio* e : hijosDe<Espacio>(p)) e->mostrarVerticesTecho();
  if (escena()) escena()->renderizar();
}
