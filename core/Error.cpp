#include "core/Error.h"

#include <cstddef>
#include <initializer_list>

#include "core/Directorios.h"
#include "core/Idioma.h"
#include "platform/Ficheros.h"

using plataforma::Icono;

Error* Error::instancia_ = nullptr;

Error* Error::dameInstancia() {
  if (!instancia_) {
    Idioma::dameInstancia();
    instancia_ = new Error();
  }
  return instancia_;
}

void Error::destruirInstancia() {
  delete instancia_;
  instancia_ = nullptr;
}

unsigned char Error::idioma() { return Idioma::dameInstancia()->dameIdioma(); }

namespace {

struct Texto {
  const char* texto;  // nullptr: the language has no text for the code
  const char* titulo;
  Icono icono;
};

constexpr Texto kSinTexto{nullptr, nullptr, Icono::Ninguno};

struct Fila {
  int codigo;
  Texto espanol;  // languages 0 and 2
  Texto ingles;   // language 1
};

// The numbered messages.  Codes that are not listed have no text.
const Fila kMensajes[] = {
    {0, {"No se puede abrir el fichero: %s.\n", "Información", Icono::Informacion},
        {"It was impossible to open the file: %s.\n", "Information", Icono::Informacion}},
    {1, {"El fichero %s está corrupto.\n", "Error", Icono::Error},
        {"The file %s is corrupted.\n", "Error", Icono::Error}},
    {2, {"La librería está corrupta.\nDebe ponerse en contacto con su administrador.\n", "Error", Icono::Error},
        {"The library is corrupted.\nYou must put in contact with your administrator.\n", "Error", Icono::Error}},
    {3, {"No se puede llevar a cabo el postproceso.\n", "Información", Icono::Informacion},
        {"Postprocess could not be accomplished.\n", "Information", Icono::Informacion}},
    {4, {"No se pueden llevar a cabo los cálculos.\n", "Información", Icono::Informacion},
        {"Calculations could not be accomplished.\n", "Information", Icono::Informacion}},
    {5, {"No se puede calcular sin \n elegir antes una localidad\n", "Información", Icono::Informacion},
        {"It could not be calculate before selecting a town.\n", "Information", Icono::Informacion}},
    {6, {"Antes de mostrar los resultados hay q calcular.\n", "Error de omisión", Icono::Informacion},
        {"Before showing results it is necessary to accomplish calculations.\n", "Omission error", Icono::Informacion}},
    {7, {"Los resultados no se pueden visualizar.\n", "Información", Icono::Informacion},
        {"Results can not be showed.\n", "Information", Icono::Informacion}},
    {8, {"El Polígono \"%s\" que está utilizando aun no ha sido definido.\n", "Información", Icono::Informacion},
        {"Actual polygon \"%s\" has not be defined yet.\n", "Information", Icono::Informacion}},
    {9, {"El Polígono \"%s\" no está bien definido.\n Debe modificarlo.\n", "Información", Icono::Informacion},
        {"Actual polygon \"%s\" is not correctly defined.\n", "Information", Icono::Informacion}},
    {10, {"El Edificio %s no está bien definido.\n ", "Información", Icono::Informacion},
        {"The building \"%s\" is not correctly defined.\n ", "Information", Icono::Informacion}},
    {11, {"El Edificio %s no está bien definido.\n", "Información", Icono::Informacion},
        {"The building \"%s\" is not correctly defined.", "Information", Icono::Informacion}},
    {12, {"La altura o la anchura de la ventana es cero.\n", "Información", Icono::Informacion},
        {"The window height or width is zero.\n", "Information", Icono::Informacion}},
    {13, {"El material %s no puede ser eliminado.\n Esta siendo utilizado por un cerramiento.\n", "Información", Icono::Informacion},
        {"The material %s can not be deleted.\n It is being used by another layer.\n", "Information", Icono::Informacion}},
    {14, {"El origen %s no es válido.\n Cámbielo.\n", "Información", Icono::Informacion},
        {"The origin %s is not valid.\n Change it.\n", "Information", Icono::Informacion}},
    {15, {"La ventana %s no tiene acristalamiento.\n", "Información", Icono::Informacion},
        {"The window %s has not glass.\n", "Information", Icono::Informacion}},
    {16, {"La ventana %s no tiene marco.\n", "Información", Icono::Informacion},
        {"The window %s has not frame.\n", "Information", Icono::Informacion}},
    {17, {"El valor que introdujo no es válido para este campo.\n", "Error", Icono::Informacion},
        {"The value is not valid.\n", "Error", Icono::Informacion}},
    {18, {"El polígono es incorrecto.\nAlgún lado del polígono se cruza con otro.\n", "Información", Icono::Aviso},
        {"The polygon is incorrect.\nAny side of polygon intersect with another one.\n", "Information", Icono::Aviso}},
    {19, {"El polígono es incorrecto.\nSolapa a otro polígono ya existente.", "Información", Icono::Aviso},
        {"The polygon is incorrect.\nIt overlap another existing polygon.", "Information", Icono::Aviso}},
    {23, {"El nombre %s está siendo utilizado.\n", "Información", Icono::Aviso},
        {"The name %s is being used.\n", "Information", Icono::Aviso}},
    {24, {"No hay Pdec's que poder mostrar.\n", "Información", Icono::Aviso},
        {"There aren't Pdec's to show.\n", "Information", Icono::Aviso}},
    {26, {"No hay Air Radiator que poder mostrar.\n", "Información", Icono::Aviso},
        {"There aren't Air Radiator to show.\n", "Information", Icono::Aviso}},
    {28, {"No hay Water Radiator que poder mostrar.\n", "Información", Icono::Aviso},
        {"There aren't Water Radiator to show.\n", "Information", Icono::Aviso}},
    {29, {"No hay Techo. No hay CoolPanel definido. \n", "Información", Icono::Aviso},
        {"There aren´t Roof. No CoolPanel has been defined. \n", "Information", Icono::Aviso}},
    {30, {"La librería está corrupta. Póngase en contacto con su administrador.\n", "Error", Icono::Error},
        {"The library is corrupt. Do put in contact with your system administrator.\n", "Error", Icono::Error}},
    {45, kSinTexto,
        {"It has been impossible to read savings result file.\n", "Error", Icono::Error}},
    {46, kSinTexto,
        {"It has been impossible to generate intermediate file.\n", "Error", Icono::Error}},
    {47, kSinTexto,
        {"It has been impossible to open library.\n", "Error", Icono::Error}},
    {48, kSinTexto,
        {"It has been impossible to extend the correlation.\n", "Error", Icono::Error}},
    {49, kSinTexto,
        {"It has been impossible to generate the correlation.\n", "Error", Icono::Error}},
    {50, {"El nombre %s está duplicado.\n", "Error", Icono::Error},
        kSinTexto},
    {51, {"El vértice introducido es igual a otro ya existente.\n", "Error", Icono::Informacion},
        kSinTexto},
    {52, {"Ha definido un elemento con 30 vértices. \nSi añade un nuevo vértice a este elemento el fichero generado no será compatible con MURVANE\n", "Información", Icono::Informacion},
        kSinTexto},
    {53, {"Ha definido un elemento con más de 30 vértices.\n El fichero generado no es compatible con MURVANE\n", "Información", Icono::Informacion},
        kSinTexto},
    {54, {"Ha ocurrido un error inesperado.\n", "Error", Icono::Error},
        kSinTexto},
    {55, {"El espacio no puede ser NO HABITABLE. Para ello debe eliminar previamente los cerramientos interiores.\n", "Error", Icono::Error},
        kSinTexto},
    {56, {"No se pudo abrir el programa: %s.\n", "Información", Icono::Informacion},
        kSinTexto},
    {57, {"El fichero meteorológico de %s esta corrupto.\n", "Error", Icono::Error},
        kSinTexto},
    {58, {"Ha efectuado un cambio en el edificio. Debe volver a calcular.\n", "Información", Icono::Informacion},
        kSinTexto},
    {59, {"El elemento %s no puede ser eliminado.\n Puede que esté siendo utilizado por otro elemento.\n", "Información", Icono::Informacion},
        kSinTexto},
    {60, {"No se puede cambiar el nombre. \nEstá siendo utilizado en el edificio.  \n", "Información", Icono::Informacion},
        kSinTexto},
    {61, {"Elija una zona para poder enseñar los puentes térmicos.\n", "Información", Icono::Informacion},
        kSinTexto},
    {62, {"El fichero de configuración no existe, el programa no se puede ejecutar.\n", "Error", Icono::Error},
        kSinTexto},
    {63, {"El fichero de la librería estándar de puentes térmicos no se puede abrir.\n", "Error", Icono::Error},
        kSinTexto},
    {64, {"La librería %s es estándar.\n", "Información", Icono::Informacion},
        kSinTexto},
    {65, {"Rellene los datos siguientes:\n %s.\n", "Información", Icono::Informacion},
        kSinTexto},
};

// Texts that the first catalogue held in one language only, where the other
// language showed an empty box.
const Fila kComplementos[] = {
    {45, {"No se ha podido leer el fichero de resultados de ahorro.\n", "Error", Icono::Error}, kSinTexto},
    {46, {"No se ha podido generar el fichero intermedio.\n", "Error", Icono::Error}, kSinTexto},
    {47, {"No se ha podido abrir la librería.\n", "Error", Icono::Error}, kSinTexto},
    {48, {"No se ha podido extender la correlación.\n", "Error", Icono::Error}, kSinTexto},
    {49, {"No se ha podido generar la correlación.\n", "Error", Icono::Error}, kSinTexto},
    {50, kSinTexto, {"The name %s is duplicated.\n", "Error", Icono::Error}},
    {51, kSinTexto, {"The vertex entered is equal to an existing one.\n", "Error", Icono::Informacion}},
    {52, kSinTexto,
        {"You have defined an element with 30 vertices. \nIf you add a new vertex to this element the generated file will not be compatible with MURVANE\n", "Information", Icono::Informacion}},
    {53, kSinTexto,
        {"You have defined an element with more than 30 vertices.\n The generated file is not compatible with MURVANE\n", "Information", Icono::Informacion}},
    {54, kSinTexto, {"An unexpected error has occurred.\n", "Error", Icono::Error}},
    {55, kSinTexto,
        {"The space can not be NOT HABITABLE. To make it so you must first delete its interior walls.\n", "Error", Icono::Error}},
    {56, kSinTexto, {"The program could not be opened: %s.\n", "Information", Icono::Informacion}},
    {57, kSinTexto, {"The weather file of %s is corrupted.\n", "Error", Icono::Error}},
    {58, kSinTexto, {"The building has been changed. You must calculate again.\n", "Information", Icono::Informacion}},
    {59, kSinTexto,
        {"The element %s can not be deleted.\n It may be in use by another element.\n", "Information", Icono::Informacion}},
    {60, kSinTexto,
        {"The name can not be changed. \nIt is being used in the building.  \n", "Information", Icono::Informacion}},
    {61, kSinTexto, {"Choose a zone to show its thermal bridges.\n", "Information", Icono::Informacion}},
    {62, kSinTexto,
        {"The configuration file does not exist, the program can not run.\n", "Error", Icono::Error}},
    {63, kSinTexto,
        {"The file of the standard thermal bridge library can not be opened.\n", "Error", Icono::Error}},
    {64, kSinTexto, {"The library %s is standard.\n", "Information", Icono::Informacion}},
    {65, kSinTexto, {"Fill in the following data:\n %s.\n", "Information", Icono::Informacion}},
};

// The engine's numbering where it differs from the messages above; the
// engine shares codes 0 to 10, 12 to 17 and 30 with the Spanish texts.
struct FilaMotor {
  int codigo;
  const char* texto;
  const char* titulo;
};

const FilaMotor kMotor[] = {
    {11, "El Edificio %s no está bien definido.\nNo se puede realizar %s NBE.\n", "Información"},
    {18, "El vértice introducido es igual a otro ya existente.\n", "Error"},
    {31, "Ha ocurrido un error inesperado.\n", "Error"},
    {32, "El espacio no puede ser NO HABITABLE. Para ello debe eliminar previamente los cerramientos interiores.\n", "Error"},
    {33, "No se pudo abrir el programa: %s.\n", "Información"},
    {34, "El fichero %s no se encuentra.\n", "Información"},
    {35, "Error en cálculo: %s.\n", "Información"},
};

// Names of object kinds; kinds 1 and 16 are translated by the language.
struct NombreTipo {
  int tipo;
  const char* espanol;  // nullptr: the translation of `clave`
  const char* ingles;
  const char* clave;
};

const NombreTipo kTipos[] = {
    {0, "Edificio ", "Building ", nullptr},
    {1, nullptr, "Floor ", "Planta"},
    {2, "Espacio ", "Zone ", nullptr},
    {3, "Cerramiento Exterior ", "Exterior wall ", nullptr},
    {4, "Ventana ", "Window ", nullptr},
    {5, "Cerramiento Interior ", "Interior wall ", nullptr},
    {6, "Cerramiento en Contacto con el Terreno ", "Underground wall ", nullptr},
    {9, "Polígono ", "Polygon ", nullptr},
    {10, "Acristalamiento ", "Glass ", nullptr},
    {11, "Marco ", "Frame ", nullptr},
    {12, "Cerramiento ", "Wall ", nullptr},
    {13, "Material ", "Material ", nullptr},
    {14, "Condiciones Operacionales ", "Operational conditions ", nullptr},
    {16, nullptr, "", "Hueco"},
};

bool esIngles(unsigned char idioma) { return idioma == Idioma::kIngles; }

const char* informacion(unsigned char idioma) {
  return esIngles(idioma) ? "Information" : "Información";
}

// The plantilla with each %s replaced, in order, by the next value (an
// absent value counts as empty).  Values are put in as they are: a % in a
// file or object name is never taken as a format.
std::string rellenar(const char* plantilla, std::initializer_list<std::string_view> valores) {
  std::string r;
  auto siguiente = valores.begin();
  for (const char* p = plantilla; *p; ++p) {
    if (p[0] == '%' && p[1] == 's') {
      if (siguiente != valores.end()) r += *siguiente++;
      ++p;
    } else {
      r += *p;
    }
  }
  return r;
}

const Texto* buscarTexto(const Fila* tabla, std::size_t n, int codigo, unsigned char idioma) {
  for (std::size_t i = 0; i < n; ++i) {
    if (tabla[i].codigo != codigo) continue;
    const Texto& t = esIngles(idioma) ? tabla[i].ingles : tabla[i].espanol;
    if (t.texto) return &t;
  }
  return nullptr;
}

// The first characters of a UTF-8 text, cut on a character boundary.
std::string primerosCaracteres(const std::string& texto, std::size_t maximo) {
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if ((static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) continue;
    if (caracteres == maximo) return texto.substr(0, i);
    ++caracteres;
  }
  return texto;
}

} // namespace

std::optional<MensajeError> Error::componerError(int codigo, std::string_view detalle,
                                                 unsigned char idioma) {
  if (idioma != Idioma::kEspanol && idioma != Idioma::kIngles && idioma != Idioma::kChileno)
    return std::nullopt;
  const Texto* t = buscarTexto(kMensajes, std::size(kMensajes), codigo, idioma);
  if (!t) t = buscarTexto(kComplementos, std::size(kComplementos), codigo, idioma);
  if (!t) return MensajeError{};
  return MensajeError{rellenar(t->texto, {detalle}), t->titulo, t->icono};
}

std::string Error::nombreTipo(int tipo, unsigned char idioma) {
  for (const NombreTipo& n : kTipos) {
    if (n.tipo != tipo) continue;
    if (esIngles(idioma)) return n.ingles;
    if (n.espanol) return n.espanol;
    return Idioma::traducirEn(idioma, n.clave);
  }
  return {};
}

MensajeError Error::componerReferenciaInexistente(int tipo, int tipoReferido,
                                                  std::string_view nombre,
                                                  std::string_view nombreReferido,
                                                  unsigned char idioma) {
  const char* plantilla =
      esIngles(idioma)
          ? "In the %s - %s it is referenced a %s - %s\n that DOES NOT EXIST in the database.\n "
          : "En el %s - %s se hace referencia a un %s - %s\n que NO EXISTE en la base de datos.\n ";
  return {rellenar(plantilla, {nombreTipo(tipo, idioma), nombre, nombreTipo(tipoReferido, idioma),
                               nombreReferido}),
          informacion(idioma), Icono::Informacion};
}

MensajeError Error::componerNombreUtilizado(int tipo, std::string_view nombre,
                                            unsigned char idioma) {
  const char* plantilla = esIngles(idioma) ? "The name %s is being used by another %s.\n"
                                           : "El nombre %s está siendo utilizado por otro/a %s.\n";
  return {rellenar(plantilla, {nombre, nombreTipo(tipo, idioma)}), informacion(idioma),
          Icono::Informacion};
}

MensajeError Error::componerErrorElemento(int tipo, std::string_view nombre,
                                          std::string_view texto, unsigned char idioma) {
  // The same wording in every language.
  return {rellenar("En el %s - %s : %s\n ", {nombreTipo(tipo, idioma), nombre, texto}),
          informacion(idioma), Icono::Informacion};
}

std::optional<MensajeError> Error::componerCausaErrorCalculo(const std::string& rutaErrorLog) {
  std::string texto;
  if (plataforma::leerTexto(rutaErrorLog, texto)) {
    texto = primerosCaracteres(texto, kMaximoErrorMotor);
    if (!texto.empty() && texto[0] != ' ' && texto[0] != '\t' && texto[0] != '\n')
      return MensajeError{texto, "Error de cálculo", Icono::Error};
  }
  return std::nullopt;
}

MensajeError Error::componerErrorCalculo(const std::string& rutaErrorLog, unsigned char idioma) {
  if (auto causa = componerCausaErrorCalculo(rutaErrorLog)) return *causa;
  return componerError(kErrorInesperado, {}, idioma)
      .value_or(*componerError(kErrorInesperado, {}, Idioma::kEspanol));
}

MensajeError Error::componerFinAnormal(std::string_view nombre, int senal) {
  return {std::string(nombre) + " terminó de forma anormal (señal " + std::to_string(senal) + ").\n",
          "Error de cálculo", Icono::Error};
}

MensajeError Error::componerFinSinCausa(std::string_view nombre, int codigo) {
  return {std::string(nombre) + " terminó con el código " + std::to_string(codigo) + " sin dejar escrita la causa.\n",
          "Error de cálculo", Icono::Error};
}

MensajeError Error::componerErrorMotor(int codigo, std::string_view detalle) {
  for (const FilaMotor& f : kMotor)
    if (f.codigo == codigo) return {rellenar(f.texto, {detalle, detalle}), f.titulo, Icono::Ninguno};
  const bool compartido = (codigo >= 0 && codigo <= 10) || (codigo >= 12 && codigo <= 17) ||
                          codigo == 30;
  if (!compartido) return {};
  const Texto* t = buscarTexto(kMensajes, std::size(kMensajes), codigo, Idioma::kEspanol);
  return {rellenar(t->texto, {detalle}), t->titulo, Icono::Ninguno};
}

void Error::mostrarError(int codigo, std::string_view detalle) {
  if (auto m = componerError(codigo, detalle, idioma()))
    plataforma::avisos().mensaje(m->texto, m->titulo, m->icono);
}

void Error::mostrarMensaje(const std::string& texto, const std::string& titulo) {
  plataforma::avisos().mensaje(texto, titulo, Icono::Ninguno);
}

void Error::mostrarReferenciaInexistente(int tipo, int tipoReferido, std::string_view nombre,
                                         std::string_view nombreReferido) {
  const MensajeError m =
      componerReferenciaInexistente(tipo, tipoReferido, nombre, nombreReferido, idioma());
  plataforma::avisos().mensaje(m.texto, m.titulo, m.icono);
}

void Error::mostrarNombreUtilizado(int tipo, std::string_view nombre) {
  const MensajeError m = componerNombreUtilizado(tipo, nombre, idioma());
  plataforma::avisos().mensaje(m.texto, m.titulo, m.icono);
}

std::string Error::dameNombreTipo(int tipo) const { return nombreTipo(tipo, idioma()); }

void Error::mostrarErrorElemento(int tipo, std::string_view nombre, std::string_view texto) {
  const MensajeError m = componerErrorElemento(tipo, nombre, texto, idioma());
  plataforma::avisos().mensaje(m.texto, m.titulo, m.icono);
}

void Error::mostrarErrorCalculo() {
  mostrarErrorCalculo(Directorios::dameInstancia()->dameRutaTemporal(kFicheroErrorMotor));
}

void Error::mostrarErrorCalculo(const std::string& rutaErrorLog) {
  const MensajeError m = componerErrorCalculo(rutaErrorLog, idioma());
  plataforma::avisos().mensaje(m.texto, m.titulo, m.icono);
}
