#include "editors/vista3d/HerramientaSingulares.h"

#include <cmath>

#include <vtkActor.h>
#include <vtkProperty.h>

#include "core/Error.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/AyudasEditor3D.h"
#include "editors/vista3d/ElementoEnMarcadores.h"
#include "model/building/BuscarElemento.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/envelope/MuroCubierta.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/envelope/ParedTrombe.h"
#include "model/project/Defectos.h"
#include "model/shades/BuildingShade.h"
#include "model/shades/Linea.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"

using plataforma::Icono;

namespace {

// The kinds of "Tipo de Elemento": entry, caption, prompt.
struct TipoElemento {
  const char* entrada;
  const char* texto;
  const char* estado;
};
constexpr TipoElemento kTiposElemento[] = {
    {"Cubierta2", "Cubierta", "Creando Cubiertas"},
    {"CerramientoInterior2", "Cerramiento Interior", "Creando Cerramientos Interiores"},
    {"CerramientoExterior2", "Cerramiento Exterior", "Creando Cerramientos Exteriores"},
    {"CerramientoContactoconTerreno2", "Cerramiento Contacto con Terreno",
     "Creando Cerramientos en Contacto con el Terreno"},
    {"MuroTrombe2", "Muro Trombe", "Creando Muros Trombe"},
    {"Medianera2", "Medianera", "Creando Medianeras"},
    {"ElementodeSombra1", "Elemento de Sombra", "Creando Elementos de Sombra"},
};

double distancia(const plataforma::PuntoEscena& a, const plataforma::PuntoEscena& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// Whether the element's plane is horizontal (its unit normal mostly
// vertical).
Coordenadas verticesDe(const Muro& m) {
  Coordenadas c;
  const std::vector<Point3>& v = m.dameVertices();
  c.redimensionar(static_cast<int>(v.size()));
  for (std::size_t i = 0; i < v.size(); ++i) c.ponPunto(static_cast<int>(i), v[i].x, v[i].y, v[i].z);
  return c;
}

bool horizontal(Muro& m) {
  Coordenadas c = verticesDe(m);
  const Vector3& n = c.crearPoliArea();
  const double l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  return l > 0 && std::fabs(n.z / l) > 0.9;
}

}  // namespace

namespace {

Control& declarar(EditorHerramientas3D& editor, std::size_t tipo) {
  return editor.declararControl(kTiposElemento[tipo].entrada, kTiposElemento[tipo].texto);
}

}  // namespace

HerramientaSingulares::HerramientaSingulares(EditorHerramientas3D& editor)
    : HerramientaEditor3D(editor),
      Cubierta2_(declarar(editor, 0)),
      CerramientoInterior2_(declarar(editor, 1)),
      CerramientoExterior2_(declarar(editor, 2)),
      CerramientoContactoconTerreno2_(declarar(editor, 3)),
      MuroTrombe2_(declarar(editor, 4)),
      Medianera2_(declarar(editor, 5)),
      ElementodeSombra1_(declarar(editor, 6)) {
  Cubierta2_.abajo = true;
  CerramientoInterior2_.habilitado = false;
  CerramientoInterior2_.visible = false;
  tipoPorDefecto_ = "Cubierta2";
}

std::array<Control*, 7> HerramientaSingulares::tipos() {
  return {&Cubierta2_,  &CerramientoInterior2_, &CerramientoExterior2_, &CerramientoContactoconTerreno2_,
          &MuroTrombe2_, &Medianera2_,          &ElementodeSombra1_};
}

Muro* HerramientaSingulares::muroEnCurso() const {
  return muroEnCurso_ ? dynamic_cast<Muro*>(buscarElemento(muroEnCurso_)) : nullptr;
}

bool HerramientaSingulares::cerrar() {
  if (!editor_.botones().btnCrearCubiertas.abajo) return false;
  terminarElementoEnCurso();
  enCurso().empezar();
  if (Planta* p = editor_.plantaActualModelo())
    for (Espacio* e : editor3d::hijosDe<Espacio>(p)) e->borrarVertices3D();
  if (escena()) escena()->renderizar();
  editor_.botones().btnCrearCubiertas.abajo = false;
  activa_ = false;
  return true;
}

void HerramientaSingulares::apartar() {
  if (activa_) btnCrearCubiertasClick(false);
}

bool HerramientaSingulares::nuevoElemento() {
  if (!editor_.botones().btnCrearCubiertas.abajo) return false;
  // The element ends; the tool stays on for the next.
  siguienteElemento();
  return true;
}

bool HerramientaSingulares::fin() {
  if (cerrar() && escena()) escena()->renderizar();
  return true;
}

void HerramientaSingulares::siguienteElemento() {
  terminarElementoEnCurso();
  enCurso().empezar();
  if (escena()) escena()->renderizar();
}

void HerramientaSingulares::Cubierta2Click(const std::string& entrada) {
  const std::array<Control*, 7> entradas = tipos();
  for (std::size_t i = 0; i < entradas.size(); ++i) entradas[i]->abajo = entrada == kTiposElemento[i].entrada;
  tipoPorDefecto_ = entrada;
  for (const TipoElemento& t : kTiposElemento)
    if (entrada == t.entrada) editor_.estado(t.estado);
  editor_.cambiado();
}

void HerramientaSingulares::btnCrearCubiertasClick(bool conEmisor) {
  (void)conEmisor;
  if (!editor_.cederPaso(*this)) return;
  const bool chileno = Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno;
  if (editor_.botones().btnCrearPlanta.abajo) {
    plataforma::mostrarMensaje(chileno ? "Termine de crear el Piso antes de crear una Cubierta"
                                       : "Termine de crear la Planta antes de crear una Cubierta",
                               "Información", Icono::Informacion);
    return;
  }
  if (editor_.botones().btnCrearEspacio.abajo) {
    plataforma::mostrarMensaje("Termine de crear el Espacio antes de crear una Cubierta", "Información",
                               Icono::Informacion);
    return;
  }
  editor_.apagarDibujo();
  for (Control* b : {&editor_.botones().btnLineaCumbre, &editor_.botones().btnLinea, &editor_.botones().btnCrearVentana, &editor_.botones().btnHacha})
    (*b).abajo = false;
  for (Interruptor m :
       {Interruptor::LineaCumbre, Interruptor::Linea, Interruptor::Ventana, Interruptor::Dividir})
    editor_.ponModo(m, false);
  if (!activa_) {
    for (const TipoElemento& t : kTiposElemento)
      if (tipoPorDefecto_ == t.entrada) editor_.estado(t.estado);
    editor_.marcarCambios();
    Planta* planta = editor_.plantaActualModelo();
    if (!planta) {
      plataforma::mostrarMensaje(chileno ? "No hay piso seleccionado" : "No hay planta seleccionada", "Error",
                                 Icono::Error);
      activa_ = false;
      editor_.botones().btnCrearCubiertas.abajo = false;
      editor_.cambiado();
      return;
    }
    const float radio = Defectos::dameInstancia()->Radio;
    for (Espacio* e : editor3d::hijosDe<Espacio>(planta)) e->crearVertices3D(1.02f * radio);
    bdLineas* lineas = bdLineas::dameInstancia();
    for (int i = 0; i < lineas->dameNumeroHijos(); ++i)
      if (auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i)); l && l->tipoLinea == 1 && !l->tieneEsferas())
        l->crearEsferas(radio);
    enCurso().numPuntos = 0;
    enCurso().puntos.clear();
    activa_ = true;
    editor_.botones().btnCrearCubiertas.abajo = true;
    enCurso().primerPunto = true;
    enCurso().espacioAsignado = false;
  } else {
    // Switched off, the element being drawn stays as it is.
    activa_ = false;
    editor_.botones().btnCrearCubiertas.abajo = false;
    editor_.estado(" ");
    if (Planta* planta = editor_.plantaActualModelo())
      for (Espacio* e : editor3d::hijosDe<Espacio>(planta)) e->borrarVertices3D();
  }
  if (escena()) escena()->renderizar();
  editor_.cambiado();
}

void HerramientaSingulares::pulsar(const plataforma::PuntoEscena& p) {
  // The markers under the point: those whose sphere holds it.
  bool nuevo = false;
  bool repetido = false;
  plataforma::PuntoEscena candidato{};
  std::vector<std::string> compartido;
  indicesElemento_.clear();
  auto ofrecer = [&](const plataforma::PuntoEscena& c) {
    for (const plataforma::PuntoEscena& q : enCurso().puntos)
      if (distancia(q, c) < 0.01) repetido = true;
    if (repetido) return;
    candidato = c;
    nuevo = true;
  };
  const std::vector<ElementoEnMarcadores::MarcadorTocado> tocados = enCurso().marcadoresEn(p, true);
  // The markers hit turn green, the other line ends red and space markers
  // black.
  enCurso().colorearMarcadores(tocados, {0, 0, 0}, {1, 0, 0});
  for (const ElementoEnMarcadores::MarcadorTocado& m : tocados) {
    if (!m.espacio.empty() && compartido.size() < ElementoEnMarcadores::kMaxIndices) {
      compartido.push_back(m.espacio);
      indicesElemento_.push_back(m.vertice);
    }
    ofrecer(m.centro);
  }
  Planta* planta = editor_.plantaActualModelo();
  std::vector<std::string> todos;
  for (Espacio* e : editor3d::hijosDe<Espacio>(planta)) todos.push_back(e->dameNombre());
  if (escena()) escena()->renderizar();

  const bool sombra = ElementodeSombra1_.abajo;
  if (enCurso().primerPunto && nuevo) {
    if (compartido.size() == 1) {
      enCurso().nombreEspacioAsignado = compartido[0];
      enCurso().espacioAsignado = true;
    } else {
      const std::vector<std::string>& opciones = compartido.empty() ? todos : compartido;
      if (compartido.empty() && todos.size() == 1) {
        enCurso().nombreEspacioAsignado = todos[0];
        enCurso().espacioAsignado = true;
      } else if (!opciones.empty()) {
        enCurso().elegirPropietario(opciones);
      }
    }
    if (!enCurso().espacioAsignado) {
      if (sombra) {
        enCurso().puntos.push_back(candidato);
        ++enCurso().numPuntos;
        enCurso().primerPunto = false;
      } else {
        plataforma::mostrarMensaje("No hay espacio al que asignar el cerramiento", "Error", Icono::Error);
      }
      return;
    }
    auto* espacio =
        planta ? dynamic_cast<Espacio*>(planta->buscarPorNombre(enCurso().nombreEspacioAsignado)) : nullptr;
    auto* muro = espacio ? dynamic_cast<Muro*>(espacio->buscarPorNombre(
                               espacio->crearHijo("C" + espacio->dameNombre(), MuroCubierta::TIPO)))
                         : nullptr;
    if (!muro) return;
    muro->ponAtributoTexto("Construcción", Version::dameInstancia()->dameVersion() == Version::kTemudaro
                                               ? "LAY_referencia_Cubierta"
                                               : Defectos::dameInstancia()->CUConstruccion);
    muro->ponEspacio(planta, espacio->dameNombre());
    muroEnCurso_ = muro->dameCodigoUnico();
    enCurso().primerPunto = false;
  }
  Muro* muro = muroEnCurso();
  if (nuevo) {
    // The lists have room for so many points: one more is refused.
    const int n = muro ? static_cast<int>(muro->dameVertices().size()) : enCurso().numPuntos;
    if (static_cast<int>(enCurso().puntos.size()) >= ElementoEnMarcadores::kMaxPuntos ||
        (muro && n >= ElementoEnMarcadores::kMaxVerticesElemento)) {
      Error::dameInstancia()->mostrarError(53);
      return;
    }
    enCurso().puntos.push_back(candidato);
    ++enCurso().numPuntos;
    if (muro) {
      // The element's corners are meant in its space's frame.
      const Coordenadas c = verticesDe(*muro);
      Point3 v{candidato.x, candidato.y, candidato.z};
      if (auto* espacio = dynamic_cast<Espacio*>(muro->damePadre())) v = editor3d::enMarcoDe(*espacio, v);
      Coordenadas nuevas;
      nuevas.redimensionar(n + 1);
      for (int i = 0; i < n; ++i) nuevas.ponPunto(i, c.dameX(i), c.dameY(i), c.dameZ(i));
      nuevas.ponPunto(n, v.x, v.y, v.z);
      muro->ponPuntosSinDerivar(nuevas);
      avisarVertices(n);
    }
  } else if (repetido) {
    plataforma::mostrarMensaje("Ha seleccionado un vértice repetido que no se añadirá", "Información",
                               Icono::Informacion);
  } else {
    plataforma::mostrarMensaje(
        "No ha seleccionado un vértice válido.\n Sólo vértices de espacios y líneas 3D son válidos",
        "Información", Icono::Informacion);
  }
}

void HerramientaSingulares::terminarElementoEnCurso() {
  Muro* muro = muroEnCurso();
  muroEnCurso_ = 0;
  if (!muro) {
    if (ElementodeSombra1_.abajo) terminarElementoSombra(nullptr);
    return;
  }
  auto* espacio = dynamic_cast<Espacio*>(muro->damePadre());
  if (muro->dameVertices().size() < 3) {
    plataforma::mostrarMensaje("No se puede crear un elemento con menos de tres vértices", "Error",
                               Icono::Error);
    muro->quitarDe3D();
    if (espacio) espacio->eliminarHijo(muro);
    return;
  }
  if (Defectos::dameInstancia()->Triangular && Cubierta2_.abajo)
    if (auto* cubierta = dynamic_cast<MuroCubierta*>(muro)) cubierta->triangular();
  muro->calcularPoligonoPropio();
  muro->calcularDimensiones();
  muro->calcularGeometria();
  if (CerramientoExterior2_.abajo)
    convertirEnCerramientoExterior(*muro);
  else if (Medianera2_.abajo)
    convertirEnMedianera(*muro);
  else if (MuroTrombe2_.abajo)
    convertirEnMuroTrombe(*muro);
  else if (CerramientoContactoconTerreno2_.abajo)
    convertirEnContactoTerreno(*muro);
  else if (ElementodeSombra1_.abajo)
    terminarElementoSombra(muro);
  if (escena()) escena()->renderizar();
}

Muro* HerramientaSingulares::convertirMuro(Muro& elemento, std::uint8_t tipo, const char* sufijo) {
  auto* espacio = dynamic_cast<Espacio*>(elemento.damePadre());
  if (!espacio) return nullptr;
  auto* nuevo =
      dynamic_cast<Muro*>(espacio->buscarPorNombre(espacio->crearHijo(espacio->dameNombre() + sufijo, tipo)));
  if (!nuevo) return nullptr;
  nuevo->copiarAtributosDe(&elemento);
  // The drawn corners go with it: the attribute copy leaves them.
  nuevo->ponPuntos(verticesDe(elemento));
  elemento.quitarDe3D();
  espacio->eliminarHijo(&elemento);
  return nuevo;
}

Muro* HerramientaSingulares::convertirEnCerramientoExterior(Muro& elemento) {
  Muro* x = convertirMuro(elemento, ParedExterior::TIPO, "_ME");
  if (!x) return nullptr;
  x->calcularGeometria();
  Defectos* d = Defectos::dameInstancia();
  x->ponAtributoTexto("Construcción", horizontal(*x) ? d->PEConstruccionH : d->PEConstruccionV);
  x->calcularGeometria();
  return x;
}

Muro* HerramientaSingulares::convertirEnMedianera(Muro& elemento) {
  Muro* x = convertirMuro(elemento, ParedInterior::TIPO, "_MED");
  if (!x) return nullptr;
  x->ponAtributoTexto("TipoParamento", "ADIABATICO");
  x->ponAtributoTexto("Construcción", Version::dameInstancia()->dameVersion() == Version::kTemudaro
                                          ? "LAY_referencia_CMedianera"
                                          : Defectos::dameInstancia()->MedianerasConstruccion);
  x->calcularGeometria();
  x->ponComprobarRequisitos(true);
  return x;
}

Muro* HerramientaSingulares::convertirEnMuroTrombe(Muro& elemento) {
  Muro* x = convertirMuro(elemento, ParedTrombe::TIPO, "_MT");
  if (!x) return nullptr;
  x->ponAtributoTexto("Construcción", Defectos::dameInstancia()->PEConstruccionV);
  x->calcularGeometria();
  return x;
}

Muro* HerramientaSingulares::convertirEnContactoTerreno(Muro& elemento) {
  Muro* x = convertirMuro(elemento, ParedContactoTerreno::TIPO, "_TER");
  if (!x) return nullptr;
  x->calcularGeometria();
  Defectos* d = Defectos::dameInstancia();
  x->ponAtributoTexto("Construcción", horizontal(*x) ? d->ForjadosTerreno : d->TEConstruccion);
  return x;
}

BuildingShade* HerramientaSingulares::terminarElementoSombra(Muro* elemento) {
  bdBuildingShades* lista = bdBuildingShades::dameInstancia();
  auto* sombra =
      dynamic_cast<BuildingShade*>(lista->dameItem(lista->crearHijo("Sombra", BuildingShade::TIPO)));
  if (!sombra) {
    plataforma::mostrarMensaje("No se ha podido crear el Elemento de Sombra", "Información",
                               Icono::Informacion);
    return nullptr;
  }
  if (elemento) {
    // The shade stands in the building: the element's corners placed.
    Coordenadas contorno = verticesDe(*elemento);
    if (auto* espacio = dynamic_cast<Espacio*>(elemento->damePadre()))
      for (int i = 0; i < contorno.dameNumeroPuntos(); ++i) {
        const Point3 v =
            editor3d::enEdificio(*espacio, {contorno.dameX(i), contorno.dameY(i), contorno.dameZ(i)});
        contorno.ponPunto(i, v.x, v.y, v.z);
      }
    sombra->ponerPoligono(contorno);
    elemento->quitarDe3D();
    if (auto* padre = dynamic_cast<Contenedor*>(elemento->damePadre())) padre->eliminarHijo(elemento);
  } else {
    std::vector<float> xyz;
    for (const plataforma::PuntoEscena& q : enCurso().puntos) xyz.insert(xyz.end(), {q.x, q.y, q.z});
    if (enCurso().puntos.size() < 3) {
      // Without a polygon the shade is of no use: it goes after the message.
      sombra->ponerVertices(xyz.data(), static_cast<int>(enCurso().puntos.size()));
      lista->eliminarHijo(sombra);
      return nullptr;
    }
    sombra->ponerVertices(xyz.data(), static_cast<int>(enCurso().puntos.size()));
  }
  sombra->calcularGeometria();
  return sombra;
}
