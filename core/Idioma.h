#pragma once
// Language of the user interface and the captions of a few groups of
// controls.  Forms are designed with Spanish captions; each group's
// translator turns a Spanish caption (or an internal key) into the caption of
// the current language.  Keys match whole and case-sensitively; a key the
// table of the language lacks gives the empty text.
#include <string>
#include <string_view>

class Idioma {
 public:
  static constexpr unsigned char kEspanol = 0;
  static constexpr unsigned char kIngles = 1;
  static constexpr unsigned char kChileno = 2;  // Spanish of Chile: "Vano", "Piso"

  // The singleton, created on first use with Spanish.
  static Idioma* dameInstancia();
  static void destruirInstancia();

  unsigned char dameIdioma() const { return codigo_; }
  // Set once at start from the installation's setting; the code is read
  // afresh at every use, so nothing caches it.
  void ponIdioma(unsigned char codigo) { codigo_ = codigo; }

  // Menus and tool buttons of the floor-plan and polygon editor.
  std::string traducirMenu(std::string_view clave) const;
  // OK and Cancel buttons of dialogs.
  std::string traducirBoton(std::string_view clave) const;
  // General-data dialog.
  std::string traducirDatosGenerales(std::string_view clave) const;
  // Captions shared by the wall dialogs.
  std::string traducirPared(std::string_view clave) const;
  // Wall dialogs; a key of none of their own goes to traducirPared.
  std::string traducirParedContactoTerreno(std::string_view clave) const;
  std::string traducirParedExterior(std::string_view clave) const;
  std::string traducirParedInterior(std::string_view clave) const;
  std::string traducirParedTrombe(std::string_view clave) const;
  // General terms and enumeration values (space types, wall positions,
  // object kinds).  Every code but English and Chilean takes Spanish.
  std::string traducir(std::string_view clave) const;

  // The general translation for a given language, for code that composes
  // texts of a language other than the current one (the message catalogue).
  static std::string traducirEn(unsigned char idioma, std::string_view clave);

 private:
  Idioma() = default;
  unsigned char codigo_ = kEspanol;
  static Idioma* instancia_;
};
