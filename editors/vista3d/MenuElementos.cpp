#include "editors/vista3d/MenuElementos.h"

#include <cmath>

#include "core/Idioma.h"
#include "core/Version.h"
#include "editors/escena3d/Vedificio.h"
#include "model/building/BuscarElemento.h"
#include "model/building/Edificio.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "platform/Numeros.h"

namespace {

using O = OrdenMenu;

// A window's shading device by the caption of its group in the window
// dialog; the scene names it by the key word of its window's record.
std::string nombreDispositivo(const std::string& palabra) {
  if (palabra == "OVERHANG") return "Voladizo";
  if (palabra == "RIGHTFIN") return "Saliente Lateral Derecho";
  if (palabra == "LEFTFIN") return "Saliente Lateral Izquierdo";
  return palabra;
}

std::string textoDe(ObjetoBase* o, const char* atributo) {
  std::string v;
  if (o) o->dameAtributoTexto(atributo, v);
  return v;
}

struct Destino {
  const char* texto;
  int imagen;
  OrdenMenu orden;
};
constexpr Destino kExt{"Cerramiento Exterior", 3, O::CambiarAMuroExt};
constexpr Destino kInt{"Cerramiento Interior", 4, O::CambiarAMuroInt};
constexpr Destino kCub{"Cubierta", 35, O::CambiarAMuroCub};
constexpr Destino kTer{"Cerramiento en Contacto con el Terreno", 21, O::CambiarAMuroTer};
constexpr Destino kMed{"Medianera", 21, O::CambiarAMuroMed};

// The kinds a wall of the kind may become, by the menu.  The view's menu
// offers no change into an interior wall.
std::vector<Destino> destinos(int tipo, OrigenMenu origen) {
  const bool arbol = origen == OrigenMenu::Arbol;
  switch (tipo) {
    case 3: return {kCub, kTer, kMed};
    case 41: return arbol ? std::vector<Destino>{kExt, kInt, kCub, kTer, kMed} : std::vector<Destino>{kExt, kCub, kTer, kMed};
    case 5: return {kExt, kCub, kTer, kMed};
    case 6: return arbol ? std::vector<Destino>{kExt, kInt, kCub, kMed} : std::vector<Destino>{kExt, kCub, kMed};
    case 8:
    case 40: return arbol ? std::vector<Destino>{kExt, kInt, kTer, kMed} : std::vector<Destino>{kExt, kTer, kMed};
    default: return {};
  }
}

class Constructor {
 public:
  Constructor(EntradaMenu& cabeza, int codigo) : cabeza_(cabeza), codigo_(codigo) {}
  EntradaMenu& anadir(const std::string& texto, OrdenMenu orden, int imagen = -1) {
    return anadirEn(cabeza_, texto, orden, imagen);
  }
  EntradaMenu& anadirEn(EntradaMenu& padre, const std::string& texto, OrdenMenu orden, int imagen = -1) {
    EntradaMenu e;
    e.texto = texto;
    e.orden = orden;
    e.imagen = imagen;
    e.codigo = codigo_;
    padre.hijos.push_back(std::move(e));
    return padre.hijos.back();
  }

 private:
  EntradaMenu& cabeza_;
  int codigo_;
};

void entradasEspacio(EntradaMenu& cabeza, int codigo, OrigenMenu origen) {
  Constructor c(cabeza, codigo);
  ObjetoBase* espacio = buscarElemento(codigo);
  const std::string tipo = textoDe(espacio, "TipoEspacio");
  const std::string condicion = textoDe(espacio, "CondicionesOperacionales");
  int multiplicado = 0;
  if (espacio) espacio->dameAtributoEntero("Multiplicado", multiplicado);
  const unsigned char edicion = Version::dameInstancia()->dameVersion();
  const bool chileno = Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno;

  EntradaMenu& tipos = c.anadir("Tipo de Espacio", O::Ninguna);
  tipos.habilitada = multiplicado == 0;
  struct Tipo {
    const char* texto;
    OrdenMenu orden;
  };
  const bool conocido = tipo == "Acondicionado" || tipo == "No acondicionado" || tipo == "No habitable";
  for (const Tipo& t : {Tipo{"Acondicionado", O::Acondicionado}, Tipo{"No acondicionado", O::NoAcondicionado},
                        Tipo{"No habitable", O::NoHabitable}}) {
    if (t.orden == O::NoAcondicionado && Version::conCondicionesEstandar(edicion) && !chileno &&
        textoDe(Edificio::dameInstancia(), "Tipo edificio") != "Terciario")
      continue;
    EntradaMenu& e = c.anadirEn(tipos, t.texto, t.orden);
    // The tree takes an unknown type for a conditioned space.
    e.marcada = tipo == t.texto || (!conocido && origen == OrigenMenu::Arbol && t.orden == O::Acondicionado);
    if (edicion != Version::kPelmar) continue;
    std::vector<std::string> nombres;
    bdCondicionOperacion::dameInstancia(3)->llenarListaPorTipo(nombres, t.texto, false);
    for (const std::string& n : nombres) c.anadirEn(e, n, O::ListarCondiciones).marcada = n == condicion;
  }
  if (origen == OrigenMenu::Arbol || !chileno)
    c.anadir("Espacio Multiplicado", O::EspacioMultiplicado).marcada = multiplicado != 0;
  // The Temudaro edition edits no space here, as it edits no floor.
  if (edicion != Version::kTemudaro) c.anadir("Editar", O::EditarElemento).habilitada = multiplicado == 0;
  c.anadir("Eliminar", O::EliminarElemento);
  c.anadir("Ocultar", O::NoVisible);
  c.anadir("Mostrar Espacio Completo", O::MostrarEspacio);
  c.anadir("Ocultar Espacio Completo", O::OcultarEspacio);
  c.anadir("Mostrar la normal exterior", O::MostrarNormal);
}

}  // namespace

const EntradaMenu* EntradaMenu::buscar(const std::string& caption) const {
  for (const EntradaMenu& h : hijos) {
    if (h.texto == caption) return &h;
    if (const EntradaMenu* e = h.buscar(caption)) return e;
  }
  return nullptr;
}

std::vector<std::string> EntradaMenu::textos() const {
  std::vector<std::string> t;
  for (const EntradaMenu& h : hijos) t.push_back(h.texto);
  return t;
}

float longitudPuente(const poligono& registro) {
  if (registro.numPuntos() < 2) return 0;
  const plataforma::PuntoEscena a = registro.punto(0), b = registro.punto(1);
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

float longitudTotalPuentes(const Vedificio& escena, int tipo) {
  float total = 0;
  for (const auto& r : escena.registros())
    if (r->tipo == tipo) total += longitudPuente(*r);
  return total;
}

EntradaMenu entradaElemento(const poligono& registro, const Vedificio& escena, OrigenMenu origen) {
  EntradaMenu cabeza;
  const int tipo = registro.tipo;
  const int codigo = registro.identificador;
  cabeza.texto = tipo == 1 ? registro.nombrePlanta : tipo == 2 ? registro.nombreEspacio : registro.nombreElemento;
  if (tipo == 54) cabeza.texto = nombreDispositivo(registro.nombreElemento);
  cabeza.orden = O::MarcarElemento;
  cabeza.codigo = codigo;
  const bool arbol = origen == OrigenMenu::Arbol;
  Constructor c(cabeza, codigo);
  auto editarEliminar = [&] {
    c.anadir("Editar", O::EditarElemento);
    c.anadir("Eliminar", O::EliminarElemento);
  };
  auto cambiarA = [&] {
    EntradaMenu& m = c.anadir("Cambiar a...", O::Ninguna);
    for (const Destino& d : destinos(tipo, origen)) c.anadirEn(m, d.texto, d.orden, d.imagen);
  };
  switch (tipo) {
    case 1:
      cabeza.imagen = 0;
      if (Version::dameInstancia()->dameVersion() != Version::kTemudaro) c.anadir("Editar", O::EditarElemento);
      c.anadir("Eliminar", O::EliminarElemento);
      c.anadir("Eliminar Cerramientos", O::EliminarMuros);
      c.anadir("Ocultar", O::NoVisible);
      c.anadir("Mostrar Planta Completa", O::MostrarPlanta);
      c.anadir("Ocultar Planta Completa", O::OcultarPlanta);
      break;
    case 2:
      cabeza.imagen = 1;
      entradasEspacio(cabeza, codigo, origen);
      break;
    case 3:
    case 41:
    case 6:
      cabeza.imagen = tipo == 3 ? 3 : tipo == 41 ? 59 : (arbol ? 5 : 21);
      editarEliminar();
      cambiarA();
      c.anadir("Ocultar", O::NoVisible);
      c.anadir("Mostrar la normal exterior", O::MostrarNormal);
      break;
    case 5:
      cabeza.imagen = 4;
      editarEliminar();
      cambiarA();
      c.anadir("Mostrar la normal exterior", O::MostrarNormal);
      c.anadir("Ocultar", O::NoVisible);
      break;
    case 8:
    case 40:
      cabeza.imagen = 35;
      editarEliminar();
      c.anadir("Triangular", O::TriangularCubierta);
      cambiarA();
      c.anadir("Ocultar", O::NoVisible);
      c.anadir("Mostrar la normal exterior", O::MostrarNormal);
      break;
    case 4:
      cabeza.imagen = 2;
      editarEliminar();
      c.anadir("Ocultar", O::NoVisible);
      c.anadir("Mostrar la normal exterior", O::MostrarNormal);
      break;
    case 7:
    case 39:
    case 64:
      // The view's menu offers nothing for a remote object.
      if (tipo == 39 && !arbol) break;
      cabeza.imagen = 34;
      editarEliminar();
      c.anadir("Ocultar", O::NoVisible);
      break;
    case 54: break;
    default:
      if (tipo >= 42 && (arbol ? tipo <= 53 : tipo != 64)) {
        cabeza.imagen = tipo + 14;
        c.anadir("Longitud: " + plataforma::formatoDecimales(longitudPuente(registro), 2), O::Ninguna);
        c.anadir("Longitud Total: " + plataforma::formatoDecimales(longitudTotalPuentes(escena, tipo), 2),
                 O::Ninguna);
      }
      break;
  }
  return cabeza;
}

EntradaMenu entradaLinea(const std::string& nombre, int codigo, bool poliLinea) {
  EntradaMenu cabeza;
  cabeza.texto = nombre;
  cabeza.codigo = codigo;
  cabeza.orden = poliLinea ? O::MarcarPoliLinea : O::MarcarLinea;
  Constructor(cabeza, codigo).anadir("Eliminar", poliLinea ? O::EliminarPoliLinea : O::EliminarLinea);
  return cabeza;
}
