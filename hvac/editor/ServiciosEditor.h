#pragma once
// What the systems editor asks of the HVAC lists, without Qt: the captions,
// class names and tree pictures of the equipment kinds, whether the
// building is residential, the candidate lists that the run-time combo
// boxes name, the use checks of project objects, the release of every HVAC
// list, and the content of the two trees as plain nodes.
//
// The editor changes only the program lists (kind 3, the project's own);
// everything here reads them.
#include <cstdint>
#include <string>
#include <vector>

class ObjetoBase;

namespace hvac {

// --- Equipment kinds ---------------------------------------------------------------
// The caption of an equipment class name ("EQ_Caldera" gives "Caldera
// eléctrica o de combustible"); empty for a kind without correction
// factors or any other text.
std::string dameNombreTipoEquipo(const std::string& clase);
// The class name of a caption; empty for any other text.
std::string dameClaseTipoEquipo(const std::string& caption);
// The tree picture of a caption (18 for any other text).
int imagenTipoEquipo(const std::string& caption);

// True unless the building's "Tipo edificio" is "Terciario".
bool esResidencial();

// --- Candidate lists of the run-time combo boxes --------------------------------------
// The names of a filled list: "ListaEquiposTipo1" to "ListaEquiposTipo4"
// (program equipment of the list's kinds that no system lists), "ListaAcumuladores"
// (tanks that no system holds, then "ninguno"), "LZonas" (conditioned spaces,
// floor after floor).  *conocida is false for another name (empty list).
std::vector<std::string> listaNombrada(const std::string& nombre, bool* conocida = nullptr);

// --- Use checks of program objects ---------------------------------------------------
// True when a program object names it (exact, case included).  With aviso,
// a use found is told in a message box, once, for the first user in list
// order.
bool equipoEnUso(const std::string& nombre);         // a system's equipment
bool acumuladorEnUso(const std::string& nombre);     // a system's storage tank
bool demandaEnUso(const std::string& nombre, bool aviso);        // hot-water systems
bool unidadTerminalEnUso(const std::string& nombre, bool aviso); // multizone and mixed
bool factorEnUso(const std::string& nombre, bool aviso);         // equipment's factors

// Destroys every HVAC list of every kind; the next request of any makes it
// anew, empty.
void destruirListas();

// --- The two trees as plain nodes -------------------------------------------------------
struct NodoHVAC {
  std::string texto;
  int imagen = -1;
  bool atenuado = false;   // dimmed: no program object uses it
  bool expandido = false;  // a group or system node that the tree opens
  std::vector<NodoHVAC> hijos;
};

// The top nodes' texts, in the trees' order.
inline constexpr const char* kRamasBaseDatos[] = {"Factores de Corrección", "Unidades Terminales",
                                                  "Equipos"};
inline constexpr const char* kRamasProyecto[] = {"Demandas ACS", "Unidades Terminales", "Equipos",
                                                 "Sistemas", "Factores de Corrección"};

// The children of each top node, in the order of kRamasBaseDatos (the
// standard lists, nothing dimmed) and kRamasProyecto (the program lists,
// with use marks).  Groups and objects in list order, sorted where the
// tree sorts them.
std::vector<std::vector<NodoHVAC>> ramasBaseDatos();
std::vector<std::vector<NodoHVAC>> ramasProyecto();

// --- System panels ---------------------------------------------------------------------
// What the editor's panel of each system kind (hvac::kTiposSistema) shows
// and how it is written back: the section of "control.txt", the base of a
// new system's automatic name, the lists under the run-time controls (the
// caption of the terminal units it serves, null for none; its hot-water
// demands; its equipment list) and the order of the writing steps when creating
// and when updating: A the attributes, B terminal units and zones, C
// demands, D equipment.  The hot-water kinds write their attributes last
// on creation: the solar share falls back on the minimum contribution of
// their demands and first equipment.
struct PanelSistema {
  std::uint8_t tipo;
  const char* seccion;
  const char* base;
  const char* unidades;
  bool demandas;
  bool equipos;
  const char* ordenCrear;
  const char* ordenModificar;
};
inline constexpr PanelSistema kPanelesSistema[] = {
    {79, "SIS_EDUnizona", "Unizona", nullptr, false, false, "A", "A"},
    {80, "SIS_CAL_MULTIZONA_AGUA", "CAL_MULTIZONA_AGUA", "U.T. De Agua Caliente", false, true,
     "ABD", "ABD"},
    {81, "SIS_MULTIZONA_ED", "MULTIZONA_ED", "U.T. Unidad Interior", false, false, "AB", "AB"},
    {82, "SIS_MULTIZONA_CD", "MULTIZONA_CD", "U.T. De impulsión de aire", false, false, "AB", "AB"},
    {83, "SIS_MULTIZONA_ED2", "MULTIZONA_ED2", "U.T. Unidad Interior", false, false, "AB", "AB"},
    {84, "SIS_MULTIZONA_CD2", "MULTIZONA_CD2", "U.T. De impulsión de aire", false, false, "AB",
     "AB"},
    {85, "SIS_ACS", "ACS", nullptr, true, true, "CDA", "ACD"},
    {86, "SIS_MIXTO", "SIS_MIXTO", "U.T. De Agua Caliente", true, true, "BCDA", "ABCD"},
};
// The panel of a type code, of a section (exact); null for any other.
const PanelSistema* panelSistema(std::uint8_t tipo);
const PanelSistema* panelSistemaDeSeccion(const std::string& seccion);

// The section of "control.txt" of a system kind (type code 79 to 86), and
// the type code of a section; empty and 0 for any other.
std::string seccionSistema(std::uint8_t tipo);
std::uint8_t tipoDeSeccion(const std::string& seccion);
// The program system of that name; null when none.
ObjetoBase* sistemaDelPrograma(const std::string& nombre);

}  // namespace hvac
