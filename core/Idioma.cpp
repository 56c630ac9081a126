#include "core/Idioma.h"

#include <optional>
#include <span>

Idioma* Idioma::instancia_ = nullptr;

Idioma* Idioma::dameInstancia() {
  if (!instancia_) instancia_ = new Idioma();
  return instancia_;
}

void Idioma::destruirInstancia() {
  delete instancia_;
  instancia_ = nullptr;
}

namespace {

// One caption per language; nullptr where the language has none.
struct Entrada {
  const char* clave;
  const char* espanol;
  const char* ingles;
  const char* chileno;
};

// Which column a language code reads.
enum class Columnas {
  EspanolIngles,         // 0 and 2 Spanish, 1 English, others nothing
  EspanolInglesChileno,  // 0 Spanish, 1 English, 2 Chilean, others nothing
  General,               // 1 English, 2 Chilean, every other code Spanish
};

const Entrada kMenu[] = {
    {"Archivo", "Archivo", "File", nullptr},
    {"Nuevo", "Nuevo", "New", nullptr},
    {"Abrir", "Abrir...", "Open", nullptr},
    {"Guardar", "Guardar", "Save", nullptr},
    {"Guardar como", "Guardar como...", "Save as...", nullptr},
    {"Salir", "Salir", "Exit", nullptr},
    {"Mover", "Mover", "Move", nullptr},
    {"Forzar", "Forzar", "Force", nullptr},
    {"Vértices", "Vértices", "Vertex", nullptr},
    {"Rectángulo", "Rectángulo", "Rectangle", nullptr},
    {"Polilínea", "Polilínea", "Poliline", nullptr},
    {"Desplazar", "Desplazar", "Scroll", nullptr},
    {"Borrar", "Borrar", "Delete", nullptr},
    {"Tamaño", "Tam cuadrícula(m)", "Cell size(m)", nullptr},
    {"AbrirDialogo", "Abrir fichero Kefo", "Open Kefo file", nullptr},
    {"GuardarDialogo", "Guardar fichero Kefo", "Save Kefo file", nullptr},
    {"Cota", "Cota", "Height", nullptr},
    {"Planta anterior", "Aceptar planta anterior.", "Accept previous floor.", nullptr},
    {"Nuevo polígono", "Nuevo polígono", "New polygon", nullptr},
    {"Eliminar polígono", "Eliminar polígono", "Delete polygon", nullptr},
    {"Nueva planta", "Nueva planta", "New floor", nullptr},
    {"Eliminar planta", "Eliminar planta", "Delete floor", nullptr},
    {"Planta", "Planta", "Floor", nullptr},
    {"Polígono", "Polígono", "Polygon", nullptr},
    {"Ayuda", "Ayuda", "Help", nullptr},
    {"Pdec", "Pdec", nullptr, nullptr},
    {"Acerca de", "Acerca de...", "About...", nullptr},
    {"Contorno", "Contorno", "Contour", nullptr},
    {"Suelo", "Suelo", "Floor", nullptr},
    {"Techo", "Techo", "Roof", nullptr},
    {"Roofsol", "Roofsol", "Roofsol/PDEC", nullptr},
    {"Condiciones", "Condiciones operacionales", "Operational conditions", nullptr},
    {"Contacto", "Contacto terreno", "Underground", nullptr},
    {"Espacio", "Otra zona", "Other zone", nullptr},
    {"Eliminar", "Eliminar", "Delete", nullptr},
    {"Modificar", "Modificar", "Change", nullptr},
    {"Herramientas", "Herramientas", "Tools", nullptr},
};

const Entrada kBoton[] = {
    {"Cancelar", "Cancelar", "Cancel", nullptr},
    {"Aceptar", "Aceptar", "OK", nullptr},
};

const Entrada kDatosGenerales[] = {
    {"Datos", "Datos generales", "General data", nullptr},
    {"Nombre", "Nombre", "Name", nullptr},
    {"Localidad", "Localidad", "Town", nullptr},
    {"Altura", "Altura de los espacios", "Zone height", nullptr},
    {"Día", "Día", "Day", nullptr},
    {"Mes", "Mes", "Month", nullptr},
};

const Entrada kPared[] = {
    {"Cerramiento", "Comp. Cerramiento", "Layer", nullptr},
    {"Tipo", "Tipo", "Type", nullptr},
    {"Alto", "Alto", "Height", "Alto"},
    {"Ancho", "Ancho", "Width", "Ancho"},
};

const Entrada kParedContactoTerreno[] = {
    {"Nombre", "Pared en contacto terreno", "Underground floor", nullptr},
    {"Profundidad", "Profundidad", "Depth", nullptr},
};

const Entrada kParedExterior[] = {
    {"Nombre", "Pared exterior", "Exterior wall", "Pared exterior"},
    {"Huecos", "Huecos", "Openings", "Vanos"},
    {"Hueco", "Hueco", "Opening", "Vano"},
    {"Añadir", "Añadir hueco", "Add Opening", "Añadir vano"},
    {"Cambiar", "Cambiar hueco", "Change Opening", "Cambiar vano"},
    {"Eliminar", "Eliminar hueco", "Delete Opening", "Eliminar vano"},
};

const Entrada kParedInterior[] = {
    {"Nombre", "Pared interior", "Interior wall", nullptr},
};

const Entrada kParedTrombe[] = {
    {"Nombre", "Pared trombe ", "Trombe wall", nullptr},
};

const Entrada kGeneral[] = {
    {"Ninguno", "Ninguno", "None", nullptr},
    {"Acondicionado", "Acondicionado", "Conditioned", nullptr},
    {"No acondicionado", "No acondicionado", "Unconditioned", nullptr},
    {"Adiabatico", "ADIABATICO", "ADIABATIC", nullptr},
    {"Estandar", "ESTANDAR", "STANDARD", nullptr},
    {"Techo", "TECHO", "TOP", nullptr},
    {"Suelo", "SUELO", "BOTTOM", nullptr},
    {"Planta", "Planta", "Floor", "Piso"},
    {"Plantas", nullptr, nullptr, "Pisos"},
    {"Espacio", "Espacio", "Space", nullptr},
    {"Residencial", "Residencial", "Residential", nullptr},
    {"Huecos", "Huecos", nullptr, "Vanos"},
    {"Hueco", "Hueco", nullptr, "Vano"},
    {"hueco", "hueco", "opening", "vano"},
};

// The caption of clave in the table for that language, or nothing.  Where
// the Chilean column has no caption of its own the Spanish one stands: the
// Chilean texts are Spanish texts with a few words changed.
std::optional<std::string> buscar(std::span<const Entrada> tabla, Columnas columnas,
                                  unsigned char idioma, std::string_view clave) {
  for (const Entrada& e : tabla) {
    if (clave != e.clave) continue;
    const char* texto = nullptr;
    switch (columnas) {
      case Columnas::EspanolIngles:
        if (idioma == Idioma::kEspanol || idioma == Idioma::kChileno) texto = e.espanol;
        else if (idioma == Idioma::kIngles) texto = e.ingles;
        break;
      case Columnas::EspanolInglesChileno:
        if (idioma == Idioma::kEspanol) texto = e.espanol;
        else if (idioma == Idioma::kIngles) texto = e.ingles;
        else if (idioma == Idioma::kChileno) texto = e.chileno ? e.chileno : e.espanol;
        break;
      case Columnas::General:
        if (idioma == Idioma::kIngles) texto = e.ingles;
        else if (idioma == Idioma::kChileno) texto = e.chileno ? e.chileno : e.espanol;
        else texto = e.espanol;
        break;
    }
    if (!texto) return std::nullopt;
    return std::string(texto);
  }
  return std::nullopt;
}

std::string traducirCon(std::span<const Entrada> tabla, Columnas columnas, unsigned char idioma,
                        std::string_view clave) {
  return buscar(tabla, columnas, idioma, clave).value_or(std::string());
}

std::string textoPared(unsigned char idioma, std::string_view clave) {
  return traducirCon(kPared, Columnas::EspanolInglesChileno, idioma, clave);
}

// A wall dialog's own captions, then the shared wall captions.
std::string traducirDialogoPared(std::span<const Entrada> tabla, Columnas columnas,
                                 unsigned char idioma, std::string_view clave) {
  if (auto texto = buscar(tabla, columnas, idioma, clave)) return *texto;
  return textoPared(idioma, clave);
}

} // namespace

std::string Idioma::traducirMenu(std::string_view clave) const {
  return traducirCon(kMenu, Columnas::EspanolIngles, codigo_, clave);
}

std::string Idioma::traducirBoton(std::string_view clave) const {
  return traducirCon(kBoton, Columnas::EspanolIngles, codigo_, clave);
}

std::string Idioma::traducirDatosGenerales(std::string_view clave) const {
  return traducirCon(kDatosGenerales, Columnas::EspanolIngles, codigo_, clave);
}

std::string Idioma::traducirPared(std::string_view clave) const {
  return textoPared(codigo_, clave);
}

std::string Idioma::traducirParedContactoTerreno(std::string_view clave) const {
  return traducirDialogoPared(kParedContactoTerreno, Columnas::EspanolIngles, codigo_, clave);
}

std::string Idioma::traducirParedExterior(std::string_view clave) const {
  return traducirDialogoPared(kParedExterior, Columnas::EspanolInglesChileno, codigo_, clave);
}

std::string Idioma::traducirParedInterior(std::string_view clave) const {
  return traducirDialogoPared(kParedInterior, Columnas::EspanolIngles, codigo_, clave);
}

std::string Idioma::traducirParedTrombe(std::string_view clave) const {
  return traducirDialogoPared(kParedTrombe, Columnas::EspanolIngles, codigo_, clave);
}

std::string Idioma::traducir(std::string_view clave) const { return traducirEn(codigo_, clave); }

std::string Idioma::traducirEn(unsigned char idioma, std::string_view clave) {
  return traducirCon(kGeneral, Columnas::General, idioma, clave);
}
