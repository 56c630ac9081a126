#include "hvac/driver/SistemasCalculo.h"

#include <string>

#include "hvac/equipment/TiposEquipo.h"
#include "hvac/library/TextosHVAC.h"
#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/library/bdUnidadesTerminales.h"
#include "hvac/systems/SIS_EDUnizona.h"
#include "hvac/systems/SistemaBase.h"
#include "hvac/systems/SistemasACS.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"

namespace hvac {

namespace {

constexpr const char* kAcondicionado = "Acondicionado";
constexpr const char* kNoAcondicionado = "No acondicionado";

Edificio& edificio() { return *Edificio::dameInstancia("Edificio"); }

void aviso(const std::string& texto) { plataforma::mostrarMensaje(texto, "Aviso", plataforma::Icono::Aviso); }

// Every space of the building, floors in order, spaces in order.
template <class F>
void paraCadaEspacio(F hacer) {
  Edificio& e = edificio();
  for (int p = 0; p < e.dameNumeroHijos(); ++p) {
    ObjetoBase* planta = e.dameHijo(p);
    for (int i = 0; i < planta->dameNumeroHijos(); ++i)
      if (auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(i))) hacer(*espacio);
  }
}

std::vector<std::string> espaciosDe(const char* condicion) {
  std::vector<std::string> nombres;
  edificio().buscarEspaciosPorAtributo(nombres, "TipoEspacio", condicion);
  return nombres;
}

const SistemaDefecto* fila(const std::vector<SistemaDefecto>& tabla, const std::string& condicion,
                           const Espacio& e) {
  for (const SistemaDefecto& f : tabla)
    if (condicion == f.condicion && f.calefaccion == e.tieneCalefaccion() &&
        f.refrigeracion == e.tieneRefrigeracion())
      return &f;
  return nullptr;
}

// The pair of the row for the space in the lists of the kind.
void crearPar(const SistemaDefecto& f, Espacio& espacio, std::uint8_t lista, const std::string& caudal) {
  bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(lista);
  bdEquipos* equipos = bdEquipos::dameInstancia(lista);
  ObjetoBase* sistema = sistemas->dameItem(sistemas->crearHijoNombre(f.sistema, SIS_EDUnizona::TIPO, false));
  ObjetoBase* equipo = equipos->dameItem(equipos->crearHijoNombre(f.equipo, EQ_RendimientoCte::TIPO, false));
  if (!sistema || !equipo) return;
  equipo->ponAtributoTexto("daCal", textoLogico(f.daCal));
  equipo->ponAtributoTexto("daRef", textoLogico(f.daRef));
  if (f.daCal) equipo->ponAtributoTexto("renCal", "0.75");
  if (f.daRef) equipo->ponAtributoTexto("renRef", "1.7");
  sistema->ponAtributoTexto("equipo", equipo->dameNombre());
  sistema->ponAtributoTexto("Zona", espacio.dameNombre());
  sistema->ponAtributoTexto("vVentilacion", caudal);
}

// The defaults of the table for the spaces of each condition, in order.
template <class Caudal>
void crearDefectos(const std::vector<SistemaDefecto>& tabla, std::uint8_t lista,
                   std::initializer_list<const char*> condiciones, Caudal caudal) {
  for (const char* condicion : condiciones)
    for (const std::string& nombre : espaciosDe(condicion)) {
      auto* espacio = dynamic_cast<Espacio*>(edificio().buscarEspacio(nombre));
      if (!espacio) continue;
      if (const SistemaDefecto* f = fila(tabla, condicion, *espacio))
        crearPar(*f, *espacio, lista, caudal(espacio->dameCaudalVentilacion()));
    }
}

template <class Lista>
void destruir(std::uint8_t tipo) {
  if (Lista* l = Lista::existente(tipo)) l->destruirInstancia();
}

}  // namespace

const std::vector<SistemaDefecto> kDefectoObjeto = {
    {kAcondicionado, false, false, "UnizonaC_Acondicionado", "RenCteC_Acondicionado", true, true},
    {kAcondicionado, false, true, "UnizonaC_Acondicionado", "RenCteC_Acondicionado", true, false},
    {kAcondicionado, true, false, "UnizonaC_Acondicionado", "RenCteC_Acondicionado", false, true},
    {kNoAcondicionado, false, false, "UnizonaC_NoAcondicionado", "RenCteC_NoAcondicionado", true, true},
    {kNoAcondicionado, false, true, "UnizonaC", "RenCteC", true, false},
    {kNoAcondicionado, true, false, "UnizonaC_NoAcondicionado", "RenCteC_NoAcondicionado", false, true},
};

const std::vector<SistemaDefecto> kDefectoReferencia = {
    {kAcondicionado, true, true, "Unizona_C_REF", "RenCte_C_REF", true, true},
    {kAcondicionado, true, false, "UnizonaC_REF", "RenCteC_REF", true, false},
    {kAcondicionado, false, true, "UnizonaC_REF", "RenCteC_REF", false, true},
};

bool esTerciario() {
  std::string tipo;
  edificio().dameAtributoTexto("Tipo edificio", tipo);
  return tipo == "Terciario";
}

bool comprobarSistemaACS() {
  if (bdSistemaBase* sistemas = bdSistemaBase::existente(bdLibreria::kPrograma))
    for (int i = 0; i < sistemas->dameNumeroHijos(); ++i) {
      const std::uint8_t t = sistemas->dameHijo(i)->dameTipo();
      if (t == SIS_Acs::TIPO || t == SIS_Mixto::TIPO) return true;
    }
  aviso("El edificio debe contener al menos un sistema ACS o Mixto");
  return false;
}

bool comprobarAmbitoSistemas() {
  if (esTerciario()) return true;
  if (bdSistemaBase* sistemas = bdSistemaBase::existente(bdLibreria::kPrograma))
    for (int i = 0; i < sistemas->dameNumeroHijos(); ++i) {
      const auto* s = dynamic_cast<const SistemaBase*>(sistemas->dameHijo(i));
      if (s && s->dameAmbito() == "RuxMT") {
        aviso("Existen sistemas definidos para edificios no residenciales. \nDebe eliminarlos para continuar");
        return false;
      }
    }
  return true;
}

void crearSistemasDefectoObjeto() {
  crearDefectos(kDefectoObjeto, bdLibreria::kUsuario, {kAcondicionado, kNoAcondicionado},
                [](float caudal) { return general(caudal); });
}

void crearSistemasDefectoReferencia() {
  bdSistemaBase::dameInstancia(bdLibreria::kReferencia)->vaciar();
  bdEquipos::dameInstancia(bdLibreria::kReferencia)->vaciar();
  crearDefectos(kDefectoReferencia, bdLibreria::kReferencia, {kAcondicionado},
                [](float caudal) { return decimales(caudal, 3); });
}

void limpiarSistemasEspacios() {
  // Every space, whatever its condition: a served unconditioned space would
  // otherwise add its flow again at the next calculation.
  paraCadaEspacio([](Espacio& e) {
    e.quitarCalefaccion();
    e.quitarRefrigeracion();
    e.quitarCaudalVentilacion();
  });
  destruir<bdSistemaBase>(bdLibreria::kUsuario);
  destruir<bdEquipos>(bdLibreria::kUsuario);
}

void liberarListas() {
  const std::uint8_t p = bdLibreria::kPrograma, u = bdLibreria::kUsuario;
  destruir<bdTablas>(p);
  destruir<bdSistemaBase>(p);
  destruir<bdEquipos>(p);
  destruir<bdSistemaBase>(u);
  destruir<bdEquipos>(u);
  destruir<bdUnidadesTerminales>(p);
  destruir<bddemandaACS>(p);
}

}  // namespace hvac
