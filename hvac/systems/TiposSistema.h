#pragma once
// The eight system kinds: type code (the character code of its letter),
// class, type text (the group text; misspellings kept, they are how the
// kinds are found), element tag of both XML files and building scope.
#include <cstdint>
#include <string>

namespace hvac {

struct TipoSistema {
  std::uint8_t tipo;
  char letra;
  const char* clase;
  const char* texto;
  const char* etiqueta;
  const char* ambito;
};

inline constexpr TipoSistema kTiposSistema[] = {
    {79, 'O', "SIS_EDUnizona", "Sistemas Unizona", "SIS_UNIZONA", "Viviendas"},
    {80, 'P', "SIS_Cal_Multizona_Agua", "Calefacción multizona por agua", "SIS_CAL_MULTIZONA_AGUA",
     "Viviendas"},
    {81, 'Q', "SIS_Multizona_ED", "Climaticación multizona por expansión directa",
     "SIS_MULTIZONA_ED", "Viviendas"},
    {82, 'R', "SIS_Multizona_CD", "Climatización multizona por conductos", "SIS_MULTIZONA_CD",
     "Viviendas"},
    {83, 'S', "SIS_Multizona_ED2", "Climaticación multizona por expansión directa2",
     "SIS_MULTIZONA_ED2", "RuxMT"},
    {84, 'T', "SIS_Multizona_CD2", "Climaticación multizona por conductos", "SIS_MULTIZONA_CD2",
     "RuxMT"},
    {85, 'U', "SIS_Acs", "agua caliente sanitaria", "SIS_ACS", "Viviendas"},
    {86, 'V', "SIS_Mixto", "Sistema mixto", "SIS_MIXTO", "Viviendas"},
};

// The kind of a type code, a type text or an element tag; null when none.
const TipoSistema* tipoSistema(std::uint8_t tipo);
const TipoSistema* tipoSistemaPorTexto(const std::string& texto);
const TipoSistema* tipoSistemaPorEtiqueta(const std::string& etiqueta);

}  // namespace hvac
