#include "hvac/editor/DefinicionFactores.h"

namespace hvac {

const std::vector<TipoFactorEquipo>& tiposFactorEquipo() {
  // The boiler's running-time part-load role takes the part-load ratio
  // alone, as every other part-load role.
  static const std::vector<TipoFactorEquipo> tipos = {
      {"Equipo de calefacción electrica unizona", "Calefacción eléctrica unizona", "EQ_CalefaccionElectrica",
       {{"con_FCP", 1}}},
      {"Equipo de expansión directa aire-aire sólo frio", "Expansión directa aire-aire sólo frio",
       "EQ_ED_AireAire_SF",
       {{"capTotRef_T", 2}, {"capTotRef_FCP", 1}, {"capSenRef_T", 3}, {"conRef_T", 2}, {"conRef_FCP", 1}}},
      {"Equipo de expansión directa aire-aire bomba de calor", "Expansión directa aire-aire bomba de calor",
       "EQ_ED_AireAire_BDC",
       {{"capTotRef_T", 2},
        {"capTotRef_FCP", 1},
        {"capSenRef_T", 3},
        {"capCal_T", 2},
        {"conRef_T", 2},
        {"conRef_FCP", 1},
        {"conCal_T", 2},
        {"conCal_FCP", 1}}},
      {"Equipo caldera eléctrica o combustible", "Caldera eléctrica o de combustible", "EQ_Caldera",
       {{"cap_T", 1}, {"ren_T", 1}, {"ren_FCP_Potencia", 2}, {"ren_FCP_Tiempo", 1}}},
      {"Equipo de expansión directa bomba de calor aire-agua", "Expansión directa bomba de calor aire-agua",
       "EQ_ED_AireAgua_BDC", {{"cap_T", 2}, {"con_T", 2}, {"con_FCP", 1}}},
      {"Equipo unidad exterior en expansión directa", "Unidad exterior en expansión directa",
       "EQ_ED_UnidadExterior",
       {{"conRef_T", 2},
        {"conRef_FCP", 1},
        {"conCal_T", 2},
        {"conCal_FCP", 1},
        {"capTotRef_T", 2},
        {"capTotRef_FCP", 1},
        {"capSenRef_T", 3},
        {"capCal_T", 2}}},
  };
  return tipos;
}

int dimensionTabla(int tipo, const std::string& rol) {
  const auto& tipos = tiposFactorEquipo();
  if (tipo < 0 || tipo >= static_cast<int>(tipos.size())) return 0;
  for (const RolFactor& r : tipos[static_cast<std::size_t>(tipo)].roles)
    if (rol == r.rol) return r.variables;
  return 0;
}

std::string claseDeCaptionTabla(const std::string& caption) {
  for (const TipoFactorEquipo& t : tiposFactorEquipo())
    if (caption == t.captionTabla) return t.clase;
  return {};
}

std::string captionTablaDeClase(const std::string& clase) {
  for (const TipoFactorEquipo& t : tiposFactorEquipo())
    if (clase == t.clase) return t.captionTabla;
  return {};
}

std::pair<int, int> tamanoRejillaUnaVariable(int filas, int anchoColumna, int altoFila, int linea) {
  const int ancho = 2 * anchoColumna + 3 * linea + 2;
  const int alto = filas * altoFila + (filas + 1) * linea + 2;
  if (alto < 200) return {ancho, alto};
  return {ancho + 20, 200};
}

std::string textoFormula(const std::vector<std::vector<std::string>>& terminos) {
  std::string formula;
  for (std::size_t t = 0; t < terminos.size(); ++t) {
    if (t > 0) formula += " + ";
    const std::vector<std::string>& termino = terminos[t];
    if (termino.empty()) continue;
    formula += termino[0];
    for (std::size_t v = 1; v < termino.size(); ++v) {
      const std::string& e = termino[v];
      if (e == "0") continue;
      formula += " VI" + std::to_string(v);
      if (e == "2") formula += "\u00b2";
      else if (e == "3") formula += "\u00b3";
      else if (e != "1") formula += "^" + e;
    }
  }
  for (std::size_t p; (p = formula.find(" + -")) != std::string::npos;) formula.replace(p, 4, " - ");
  return formula;
}

}  // namespace hvac
