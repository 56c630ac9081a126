// The four list classes of the HVAC library: names per kind, engine and
// report writers.
#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdUnidadesTerminales.h"

#include "hvac/equipment/TiposEquipo.h"
#include "platform/InformePDF.h"

#include <cctype>

namespace {

const char* nombreEquiposTablas(std::uint8_t tipo) {
  switch (tipo) {
    case bdLibreria::kEstandar: return "ListaTablEstandar";
    case bdLibreria::kUsuario: return "ListaAcrUsuario";
    case bdLibreria::kPrograma: return "ListaPrograma";
    case bdLibreria::kReferencia: return "ListaReferencia";
    default: return nullptr;
  }
}

// Whether the text can name an XML element (letters of any script, digits,
// "_", "-" and ".", not starting with a digit, "-" or ".").
bool esNombreElemento(const std::string& t) {
  if (t.empty()) return false;
  const auto primero = static_cast<unsigned char>(t[0]);
  if (std::isdigit(primero) || primero == '-' || primero == '.') return false;
  for (char c : t) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x80 && !std::isalnum(u) && u != '_' && u != '-' && u != '.') return false;
  }
  return true;
}

// The type code of the constant-efficiency equipment.
constexpr std::uint8_t kRendimientoConstante = 75;

}  // namespace

// --- bdTablas ---------------------------------------------------------------------

const char* bdTablas::nombreLista(std::uint8_t tipo) { return nombreEquiposTablas(tipo); }

void bdTablas::escribirXMLTablas(DocumentoXML& documento, pugi::xml_node nodo) {
  for (ObjetoBase* factor : hijos) factor->escribirXMLTablas(documento, nodo);
}

int bdTablas::dameNumeroModificados() {
  int n = 0;
  for (ObjetoBase* factor : hijos) {
    bool modificado = false;
    factor->dameAtributoLogico("Modificado", modificado);
    if (modificado) ++n;
  }
  return n;
}

void bdTablas::rellenarRejilla(plataforma::InformePDF& documento) {
  // Only the factors that an equipment uses and the user modified write
  // their rows: the heading stands only over some of them.
  std::vector<ObjetoBase*> escritos;
  for (ObjetoBase* factor : hijos) {
    bool modificado = false;
    factor->dameAtributoLogico("Modificado", modificado);
    if (modificado && factor->estaEnUso()) escritos.push_back(factor);
  }
  if (!escritos.empty()) documento.escribirTitulo("Factores de corrección", 0);
  for (ObjetoBase* factor : escritos) factor->rellenarRejilla(documento);
}

// --- bdEquipos --------------------------------------------------------------------

const char* bdEquipos::nombreLista(std::uint8_t tipo) { return nombreEquiposTablas(tipo); }

void bdEquipos::escribirXMLTablas(DocumentoXML& documento, pugi::xml_node nodo) {
  for (ObjetoBase* equipo : hijos) {
    // The group names the element; a caption that cannot (it holds blanks)
    // gives the kind's class name, so that the file stays well-formed.
    std::string etiqueta =
        equipo->dameGrupo() == "Autónomo aire-aire" ? "EQ_ED_AireAire_BDC" : equipo->dameGrupo();
    if (!esNombreElemento(etiqueta)) {
      const char* clase = hvac::etiquetaEquipo(equipo->dameTipo());
      etiqueta = clase ? clase : "Equipos";
    }
    pugi::xml_node elemento = nodo.prepend_child(etiqueta.c_str());
    elemento.append_attribute("nombre") = equipo->dameNombre().c_str();
    equipo->escribirXMLTablas(documento, elemento);
  }
}

void bdEquipos::rellenarRejilla(plataforma::InformePDF& documento) {
  if (hijos.empty()) return;
  documento.escribirTitulo("Equipos", 0);
  for (ObjetoBase* equipo : hijos)
    if (equipo->estaEnUso()) equipo->rellenarRejilla(documento);
}

void bdEquipos::rellenarRejilla2(plataforma::InformePDF& documento) {
  std::vector<ObjetoBase*> usados;
  for (ObjetoBase* equipo : hijos)
    if (equipo->dameTipo() == kRendimientoConstante && equipo->estaEnUso())
      usados.push_back(equipo);
  if (usados.empty()) return;
  documento.escribirTitulo("Equipos rendimiento constante", 1);
  documento.escribirFilaTexto({"En el edificio se utilizan los sistemas de rendimiento constante:"},
                              {1.0f});
  for (ObjetoBase* equipo : usados) equipo->rellenarRejilla2(documento);
  documento.escribirFilaTexto({"cuyos rendimientos deben ser justificados en el proyecto."},
                              {1.0f});
}

// --- bdSistemaBase ----------------------------------------------------------------

const char* bdSistemaBase::nombreLista(std::uint8_t tipo) {
  switch (tipo) {
    case kEstandar: return "ListaSisEstandar";
    case kUsuario: return "ListaSisUsuario";
    case kPrograma: return "ListaSisPrograma";
    case kReferencia: return "ListaSisReferencia";
    default: return nullptr;
  }
}

void bdSistemaBase::escribirXMLSistema(DocumentoXML& documento, pugi::xml_node nodo) {
  for (ObjetoBase* sistema : hijos) sistema->escribirXMLSistema(documento, nodo);
}

void bdSistemaBase::rellenarRejilla(plataforma::InformePDF& documento) {
  if (hijos.empty()) return;
  documento.escribirTitulo("Sistemas", 0);
  for (ObjetoBase* sistema : hijos) sistema->rellenarRejilla(documento);
}

void bdSistemaBase::escribirContribucionSolar(plataforma::InformePDF& documento) {
  if (hijos.empty()) return;
  documento.escribirTitulo("Contribución solar", 1);
  documento.escribirLineaSeparacion();
  documento.escribirFilaTabla(
      {"Nombre", "Contribución Solar Minima", "Contribución Solar Minima HE-4"},
      {0.3f, 0.35f, 0.35f}, {"Black", "Black", "Black"});
  for (ObjetoBase* sistema : hijos) sistema->escribirFilaContribucionSolar(documento);
}

// --- bdUnidadesTerminales ---------------------------------------------------------

const char* bdUnidadesTerminales::nombreLista(std::uint8_t tipo) {
  return tipo == kReferencia ? nullptr : nombreEquiposTablas(tipo);
}

void bdUnidadesTerminales::rellenarRejilla(plataforma::InformePDF& documento) {
  if (hijos.empty()) return;
  documento.escribirTitulo("Unidades terminales", 0);
  for (ObjetoBase* unidad : hijos)
    if (unidad->estaEnUso()) unidad->rellenarRejilla(documento);
}

// --- bdTipoEnergia, bddemandaACS ----------------------------------------------------

const char* bdTipoEnergia::nombreLista(std::uint8_t tipo) {
  return tipo == kReferencia ? nullptr : nombreEquiposTablas(tipo);
}

void bdTipoEnergia::escribirXMLPropiedades(DocumentoXML& documento, pugi::xml_node nodo,
                                           bool peninsular) {
  for (ObjetoBase* energia : hijos) energia->escribirXMLPropiedades(documento, nodo, peninsular);
}

const char* bddemandaACS::nombreLista(std::uint8_t tipo) {
  return tipo == kReferencia ? nullptr : nombreEquiposTablas(tipo);
}

void bddemandaACS::rellenarRejilla(plataforma::InformePDF& documento) {
  if (hijos.empty()) return;
  documento.escribirTitulo("Demandas", 0);
  for (ObjetoBase* demanda : hijos) demanda->rellenarRejilla(documento);
}
