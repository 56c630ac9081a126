#include "model/conditions/DescripcionCondicion.h"

#include "core/ObjetosProyecto.h"

#include "core/Directorios.h"
#include "core/FabricaObjetos.h"
#include "core/LeerBDL.h"
#include "core/Formato.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

#include <ostream>
#include <sstream>

DescripcionCondicion::DescripcionCondicion(const std::string& n) : ObjetoBase(n) { tipo = TIPO; }

void DescripcionCondicion::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<DescripcionCondicion>(n); });
}

namespace {
DescripcionCondicion& descripcion(ObjetoBase& o) { return static_cast<DescripcionCondicion&>(o); }
}  // namespace

// The fractions' states are not kept.
const campos::Tabla DescripcionCondicion::kCampos{
    "DescripcionCondicion",
    {campos::nombreObjeto("Nombre"),
     campos::texto("Tipo", &DescripcionCondicion::tipoGanancia_),
     campos::real("Fracción latente", &DescripcionCondicion::latente_, 2).rango(0, 100, 0),
     campos::real("Fracción sensible", &DescripcionCondicion::sensible_, 2).rango(0, 100, 0),
     campos::real("Fracción convectivo", &DescripcionCondicion::convectiva_, 2)
         .rango(0, 100, 0)
         .alPonerTexto([](ObjetoBase& o, const std::string& v) {
           DescripcionCondicion& d = descripcion(o);
           std::int32_t estado = 0;
           d.actualizarReal(d.convectiva_, estado, v, 0, 100, 0);
           d.sensible_ = d.convectiva_ + d.radiante_;
         }),
     campos::real("Fracción radiante", &DescripcionCondicion::radiante_, 2)
         .rango(0, 100, 0)
         .alPonerTexto([](ObjetoBase& o, const std::string& v) {
           DescripcionCondicion& d = descripcion(o);
           std::int32_t estado = 0;
           d.actualizarReal(d.radiante_, estado, v, 0, 100, 0);
           d.sensible_ = d.convectiva_ + d.radiante_;
         }),
     campos::logico("Modificado", &DescripcionCondicion::modificado_)}};

void DescripcionCondicion::copiarAtributosDe(ObjetoBase* o) {
  if (!o) return;
  o->dameAtributoTexto("Tipo", tipoGanancia_);
  o->dameAtributoReal("Fracción latente", latente_);
  o->dameAtributoReal("Fracción sensible", sensible_);
  o->dameAtributoReal("Fracción convectivo", convectiva_);
  o->dameAtributoReal("Fracción radiante", radiante_);
}

void DescripcionCondicion::leerBDL(LeerBDL* l) {
  std::int32_t estado = 0;
  leerTexto(l, "TYPE ", tipoGanancia_, estado);
  leerCampo(l, "FRACTION-LATENT ", "Fracción latente");
  leerCampo(l, "FRACTION-SENSIBLE ", "Fracción sensible");
  leerCampo(l, "FRACTION-CONVECTIVE ", "Fracción convectivo");
  leerCampo(l, "FRACTION-RADIANT ", "Fracción radiante");
}

void DescripcionCondicion::escribirBDL(std::ostream& f) {
  auto g = [](float v) { return plataforma::formatoC("%14.7g", static_cast<double>(v)); };
  f << "\"" << nombre << "\" = DESCRIPTION-CONDICTION\n"
    << "    TYPE                = \"" << tipoGanancia_ << "\"\n"
    << "    FRACTION-LATENT     = " << g(latente_) << "\n"
    << "    FRACTION-SENSIBLE   = " << g(sensible_) << "\n"
    << "    FRACTION-CONVECTIVE = " << g(convectiva_) << "\n"
    << "    FRACTION-RADIANT    = " << g(radiante_) << "\n"
    << "..\n";
}

// --- The list -------------------------------------------------------------------------

bdDescripcionCondicion::bdDescripcionCondicion() : Contenedor("ListaUsuario") {}

bdDescripcionCondicion::~bdDescripcionCondicion() {
  ObjetosProyecto::actual().olvidar<bdDescripcionCondicion>(this);
}

bdDescripcionCondicion* bdDescripcionCondicion::dameInstancia() {
  return ObjetosProyecto::actual().obtener<bdDescripcionCondicion>([] { return new bdDescripcionCondicion(); });
}

void bdDescripcionCondicion::liberarInstancia() { ObjetosProyecto::actual().destruir<bdDescripcionCondicion>(); }

void bdDescripcionCondicion::vaciar() {
  std::vector<ObjetoBase*> todas;
  todas.swap(hijos);
  for (ObjetoBase* d : todas) delete d;
}

void bdDescripcionCondicion::quitarHijo(ObjetoBase* hijo) {
  if (hijo) Contenedor::quitarHijo(hijo);
}

void bdDescripcionCondicion::leerRegistros(LeerBDL& lector, bool reemplazar) {
  for (const std::string& n : lector.dameNombres("DESCRIPTION-CONDICTION")) {
    if (reemplazar)
      for (ObjetoBase* d : std::vector<ObjetoBase*>(hijos))
        if (d->esNombre(n)) eliminarHijo(d);
    const std::string dado = crearHijoNombre(n, DescripcionCondicion::TIPO, false);
    ObjetoBase* d = nullptr;
    for (ObjetoBase* h : hijos)
      if (h->esNombre(dado)) d = h;
    bool encontrado = true;
    LeerBDL registro(lector, "DESCRIPTION-CONDICTION", dado, encontrado);
    if (!encontrado || !registro.tieneTexto()) return;
    if (d) d->leerBDL(&registro);
  }
}

void bdDescripcionCondicion::leerLibreria() {
  const std::string ruta = Directorios::dameInstancia()->dameRutaLibreria("FueInt.lib");
  if (!plataforma::existeFichero(ruta)) return;
  LeerBDL lector(ruta);
  leerRegistros(lector, false);
}

void bdDescripcionCondicion::guardarLibreria() {
  std::ostringstream f;
  f << "$\n";
  escribirBDL(f);
  plataforma::escribirTexto(Directorios::dameInstancia()->dameRutaLibreria("FueInt.lib"), f.str());
}

void bdDescripcionCondicion::leerBDL(LeerBDL* lector) {
  if (lector) leerRegistros(*lector, true);
}

void bdDescripcionCondicion::escribirBDL(std::ostream& f) {
  for (ObjetoBase* d : hijos) d->escribirBDL(f);
}

void bdDescripcionCondicion::dameNombresPorTipo(std::vector<std::string>& lista, const std::string& t) {
  for (ObjetoBase* d : hijos) {
    std::string tipoD;
    d->dameAtributoTexto("Tipo", tipoD);
    if (tipoD == t) lista.push_back(d->dameNombre());
  }
}
