#pragma once
// The locality database: the localities for which the installation holds
// climate data, read once per run from the localities file of the running
// edition (weather folder), and the name of the locality the open project
// uses (the current locality).
//
// The current locality is only a name: the current record is the first
// record of that name, and there is none while the name matches no record
// ("Ninguno" at start).  Without a current record the real attributes read
// -1000 (kSinLocalidad), by which callers tell that no locality is chosen,
// and the other queries leave their outputs as they were.
//
// Localities files are groups: a header line whose first field is the
// number N of record lines that follow (a first field that is no number
// counts 0, so such lines serve as comments), then the N record lines.
// Fields are separated by commas; the blanks after a comma are skipped.
#include <array>
#include <memory>
#include <string>
#include <vector>

// One locality, built by the loader from one record line.
class ObjetoCiudad {
 public:
  // "Ciudad"/"Localidad", "Provincia", "LocalidadRef", "Localidad Corta",
  // "Fichero", "Zona", "Cod Zona": the text; "Latitud", "Altitud", "Sev inv",
  // "Sev ver": "0.00"; "Longitud", "LongitudRef": 15 significant digits;
  // any other name: the empty text.  Numbers carry the user's separator.
  void dameAtributoTexto(const std::string& nombre, std::string& valor) const;
  // Any name it does not answer leaves the out-value as it was.
  void dameAtributoReal(const std::string& nombre, float& valor) const;
  // "Meses" (always 12), "Zona climática", "Codigo region murvane",
  // "Codigo ciudad murvane".
  void dameAtributoEntero(const std::string& nombre, int& valor) const;
  // "Meses calefacción" / "Meses refrigeración": 1 or 0 per month, January
  // first.
  void dameMeses(const std::string& nombre, std::array<float, 12>& meses) const;
  // This record when its name equals the text exactly, else null.
  const ObjetoCiudad* esCiudad(const std::string& nombre) const;
  // The peninsular flag is "P".
  bool esPeninsular() const { return peninsular == "P"; }

  std::string provincia;
  std::string nombre;
  std::string nombreCorto;
  std::string extra;  // kept by some edition formats, read by nothing
  std::string localidadReferencia;
  std::string fichero;
  float latitud = 0;
  float longitud = 0;
  float altitud = 0;
  float longitudReferencia = 0;
  float severidadInvierno = 0;
  float severidadVerano = 0;
  int numeroZona = 0;
  float temperaturaMedia = 0;
  int codigoRegionMurvane = 0;
  int codigoCiudadMurvane = 0;
  float demandaCalefaccionUnifamiliar = 0;
  float demandaCalefaccionBloque = 0;
  float demandaRefrigeracionUnifamiliar = 0;
  float demandaRefrigeracionBloque = 0;
  std::string peninsular;
  std::array<int, 12> mesesCalefaccion{};
  std::array<int, 12> mesesRefrigeracion{};
  std::string zona;
  std::string codigoZona;
};

class Ciudad {
 public:
  // The mark of the reals when no locality is current.
  static constexpr float kSinLocalidad = -1000.0f;
  // The one locality of edition 2, whose record it takes from the Spanish
  // localities file (in Spanish; in another language it has none).
  static constexpr const char* kLocalidadEdicion2 = "Sevilla";

  // The database; created and loaded on the first call.
  static Ciudad* dameInstancia();
  // Deletes the database; a later dameInstancia makes and loads a new one.
  static void liberar();

  // The localities file of an edition mode and language; empty when that
  // edition has none.
  static std::string dameFichero(unsigned char version, unsigned char idioma);

  // "Ciudad": the current locality becomes the value, whether or not a
  // record has that name.  Any other name does nothing.
  void ponAtributo(const std::string& nombre, const std::string& valor);
  // "Ciudad": the current locality's name; other names: the current
  // record's text; untouched without one.
  void dameAtributoTexto(const std::string& nombre, std::string& valor) const;
  // The current record's value; -1000 without one.
  void dameAtributoReal(const std::string& nombre, float& valor) const;
  // The current record's value; untouched without one.
  void dameAtributoEntero(const std::string& nombre, int& valor) const;
  void dameMeses(const std::string& nombre, std::array<float, 12>& meses) const;
  // The current record's flag is "P"; false without one.
  bool esPeninsular() const;

  // The first record of that exact name, null when none.
  const ObjetoCiudad* buscarCiudad(const std::string& nombre) const;
  // Appends every locality name in file order, duplicates included.
  void listarCiudades(std::vector<std::string>& lista) const;
  // Appends, for every locality in file order, its text attribute of that
  // name.
  void listarAtributo(const std::string& atributo, std::vector<std::string>& lista) const;
  // "Provincias" / "Zonas": each locality's province or climate zone,
  // unless the list already holds it (letter case ignored).
  void listarValores(const std::string& tipo, std::vector<std::string>& lista) const;
  // "Localidades": the names of the localities of the province `filtro`;
  // "Zonas": of the climate zone `filtro`, or with "-- Todas --" every
  // locality whose name does not contain "_Localidad".  Names the list
  // already holds (letter case ignored) are not added again.
  void listarFiltrado(const std::string& tipo, const std::string& filtro,
                      std::vector<std::string>& lista) const;

  // The current locality's weather file is in the weather folder.  When it
  // is not, shows the missing-file message naming the file and returns
  // false; without a current locality or a file name it returns false
  // silently (the callers say that no locality is chosen).
  bool comprobarFicheroMeteorologico() const;
  // A weather file of the weather folder, by its name: false, with the
  // message that it is missing, when it is not there.
  static bool hayFicheroMeteorologico(const std::string& fichero);
  // What a user is told when a zone's weather file is not installed: its
  // name, the zone (when given) and the folder it goes in.  Empty when the
  // file is there or no file is named.
  static std::string avisoSinMeteorologico(const std::string& fichero, const std::string& zona);

  // The number of records read.
  std::size_t dameNumeroCiudades() const { return ciudades_.size(); }

  Ciudad(const Ciudad&) = delete;
  Ciudad& operator=(const Ciudad&) = delete;

 private:
  Ciudad();
  // Reads the edition's file; false when it has none or it cannot be read.
  bool cargar();
  const ObjetoCiudad* actual() const;

  std::string actual_ = "Ninguno";
  std::vector<std::unique_ptr<ObjetoCiudad>> ciudades_;
};
