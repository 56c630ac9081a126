#pragma once
// Root of every object of the model: building elements, library items,
// schedules and conditions, results and the HVAC model.
//
// Every object has a name and a few shared texts, a type code, a link to the
// container that holds it and to the presenter that shows it, the library
// and used marks, and a table of virtual operations through which the rest
// of the program reads and writes attributes by their Spanish display names,
// reads and writes keyword records, validates and looks objects up.  Almost
// all of them do nothing here; each class answers the ones it needs.
//
// The root also holds the conversions that every attribute setter uses to
// turn a typed text into a number with a range and a default, the keyword
// reads that store a value together with its display state, and the name
// check.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include <pugixml.hpp>

class LeerBDL;
class Vista;         // presenter of a property form (owned by the editors)
class Point3;        // point of the geometry layer
class DocumentoXML;  // XML helpers
namespace plataforma {
class InformePDF;  // report document (the platform's report seam)
struct EtiquetasEscena;
}
class Contenedor;
namespace campos {
class Tabla;
struct Campo;
}

// Display state of an editable value.  Each value of every class is held
// with one of these words, which property grids use as its colour.
inline constexpr std::int32_t ESTADO_ENTRADO = 0;         // typed by the user (black)
inline constexpr std::int32_t ESTADO_ERRONEO = 255;       // refused, default stored (red)
inline constexpr std::int32_t ESTADO_DEFECTO = 32768;     // default in force, not entered (green)
inline constexpr std::int32_t ESTADO_LEIDO = 16711680;    // read from a keyword record (blue)

// Next value of the process-wide serial counter that numbers floors,
// spaces, walls, windows and shades; the first value of a run is 1.
std::uint32_t dameNuevoCodigo();

class ObjetoBase {
 public:
  explicit ObjetoBase(const std::string& nombre);
  virtual ~ObjetoBase();

  ObjetoBase(const ObjetoBase&) = delete;
  ObjetoBase& operator=(const ObjetoBase&) = delete;

  // --- Plain accessors -------------------------------------------------
  std::uint8_t dameTipo() const { return tipo; }
  std::string dameNombre() const { return nombre; }
  bool esNombre(const std::string& texto) const { return nombre == texto; }
  // Every change of an object's name goes through here, so that the name
  // register (core/NombresObjetos.h) always knows who bears which name and
  // whoever shows the name hears of it: a change raises the rename notice
  // (core/Notificaciones.h), with the labels etiquetasRenombrado gives.
  void ponNombre(const std::string& texto);
  const std::string& dameNombreCompleto() const { return nombreCompleto; }
  void ponNombreCompleto(const std::string& texto) { nombreCompleto = texto; }
  const std::string& dameGrupo() const { return grupo; }
  void ponGrupo(const std::string& texto) { grupo = texto; }
  const std::string& dameNombreMurvane() const { return nombreMurvane; }
  void ponNombreMurvane(const std::string& texto) { nombreMurvane = texto; }

  ObjetoBase* damePadre() const { return padre; }
  Vista* dameVista() const { return vista; }

  bool esLibreria() const { return libreria; }
  void ponLibreria() { libreria = true; }
  void quitarLibreria() { libreria = false; }
  bool esUtilizado() const { return utilizado; }

  // Some value given to the object was refused since the caller last
  // cleared the mark (presenters clear it before applying a form and read
  // it afterwards).
  bool hayErrorAcumulado() const { return errorAcumulado; }
  void limpiarErrorAcumulado() { errorAcumulado = false; }
  // The last convertirReal / convertirEntero failed.
  bool hayErrorConversion() const { return errorConversion; }

  // --- Value conversion --------------------------------------------------
  // A typed text as a number in [minimo, maximo]; the default when the text
  // is no number (silently) or lies outside the range (with a box).
  float convertirReal(const std::string& texto, float minimo, float maximo, float porDefecto);
  std::int32_t convertirEntero(const std::string& texto, std::int32_t minimo, std::int32_t maximo,
                               std::int32_t porDefecto);
  // Convert a typed text and store it in campo with its display state.
  void actualizarReal(float& campo, std::int32_t& estado, const std::string& texto, float minimo,
                      float maximo, float porDefecto);
  void actualizarEntero(std::int32_t& campo, std::int32_t& estado, const std::string& texto,
                        std::int32_t minimo, std::int32_t maximo, std::int32_t porDefecto);
  void actualizarTexto(std::string& campo, std::int32_t& estado, const std::string& texto,
                       const std::string& porDefecto);
  // actualizarReal's rules for a number given as a number (the typed
  // setters): outside the range, the box and the default with the refused
  // state.
  void ponerReal(float& campo, std::int32_t& estado, float valor, float minimo, float maximo,
                 float porDefecto);

  // --- One keyword value of a record ---------------------------------------
  // Present keyword: the value is stored and the state becomes ESTADO_LEIDO.
  // Absent keyword, or no reader: value and state stay as they were.
  void leerReal(LeerBDL* lector, const std::string& clave, float* valor, std::int32_t* estado);
  void leerEntero(LeerBDL* lector, const std::string& clave, std::int32_t* valor,
                  std::int32_t* estado);
  // The value text without one pair of enclosing double quotes.
  void leerTexto(LeerBDL* lector, const std::string& clave, std::string& texto,
                 std::int32_t& estado);
  // A parenthesised list of quoted names, appended unquoted in order; the
  // state becomes ESTADO_LEIDO when at least one name was read.
  void leerListaTextos(LeerBDL* lector, const std::string& clave, std::vector<std::string>& lista,
                       std::int32_t& estado);
  // The keyword's number into the attribute of that name (its value and its
  // state), through the range of the attribute's text setter: a number
  // outside it stores the setter's fallback with the refused state, and a
  // line naming the object and the attribute is noted for the file's reader
  // (campos::anotarRechazo).  Absent keyword: nothing changes, and false.
  bool leerCampo(LeerBDL* lector, const std::string& clave, const char* atributo);
  // The same, by the entry's own key (Campo::clave).
  bool leerCampo(LeerBDL* lector, const campos::Campo& campo);
  // Every key of the table's own entries that its kind does not read
  // apart (Campo::leidoAparte): numbers as leerCampo reads them, texts as
  // leerTexto does, in the table's order.
  void leerCampos(LeerBDL* lector, const campos::Tabla& tabla);
  // A number already read for the attribute, judged the same way (with the
  // given fallback in place of the table's, for a kind whose fallback is
  // its own); true when it was kept.
  bool acotarLeido(const char* atributo, double valor, const float* porDefecto = nullptr);
  // The same for an entry of the table (one no by-name operation answers,
  // such as a key of its own over a value the kind keeps once).
  bool acotarLeido(const campos::Campo& campo, double valor, const float* porDefecto = nullptr);
  // The number of the key into the entry's value, judged by acotarLeido.
  bool leerValor(LeerBDL* lector, const std::string& clave, const campos::Campo& campo);
  // A parenthesised list of numbers, appended each with two decimals.
  void leerListaReales(LeerBDL* lector, const std::string& clave, std::vector<std::string>& lista);

  // Splits one comma-separated line of a results file: a comma ends a
  // field, the blanks and tabs after it are skipped; the line ends at its
  // newline.  n receives the number of commas.
  static void separarCampos(const std::string& linea, std::vector<std::string>& campos, int& n);

  // --- Virtual operations ------------------------------------------------
  virtual float dameValor(const std::string& texto);

  // The table of the kind's attributes (core/Campos.h); null for a kind that
  // answers its attributes itself.
  virtual const campos::Tabla* dameCampos() const;

  // Attributes by Spanish display name, compared exactly.  A name that the
  // class does not answer leaves the out-parameter as it was (getters) or
  // changes nothing (setters).  The root answers from the kind's table
  // (a name that no kind holds is told as a fault) and, without one, none.
  virtual void dameAtributoTexto(const std::string& nombre, std::string& valor);
  virtual void dameAtributoReal(const std::string& nombre, float& valor);
  virtual void dameAtributoPuntos(const std::string& nombre, std::vector<Point3>& puntos);
  virtual void dameAtributoEntero(const std::string& nombre, int& valor);
  virtual void dameAtributoLogico(const std::string& nombre, bool& valor);
  virtual void dameColorAtributo(const std::string& nombre, int& estado);
  virtual void dameAtributoLista(const std::string& nombre, std::vector<std::string>& lista);
  virtual void dameAtributoVector(const std::string& nombre, std::uint8_t& valor);

  virtual void ponAtributoTexto(const std::string& nombre, const std::string& valor);
  virtual void ponAtributoReal(const std::string& nombre, float valor);
  virtual void ponAtributoEntero(const std::string& nombre, int valor);
  virtual void ponAtributoLogico(const std::string& nombre, bool valor);
  virtual void ponAtributoPuntos(const std::string& nombre, int vertice, float valor);
  virtual void ponAtributoLista(const std::string& nombre, const std::vector<std::string>& lista);
  virtual void ponAtributoTexto2(const std::string& texto1, const std::string& texto2);
  virtual void ponAtributoObjeto(const std::string& nombre, ObjetoBase* objeto);

  virtual float dameArea();
  virtual float dameAreaMultiplicada();
  virtual void calcularIluminacion(float& valor, float& referencia);
  virtual void calcularIluminacion2(float& valor, float& referencia);
  // The building collects the names of the spaces whose text attribute of
  // that name equals the value.
  virtual void buscarEspaciosPorAtributo(std::vector<std::string>& lista,
                                         const std::string& atributo, const std::string& valor);

  virtual int generarElementos(const std::string& texto);
  virtual void actualizarGeometria();
  virtual void mostrar();
  virtual void leerFormulario();

  // Keyword records (the reader is on the object's record).
  virtual void leerBDL(LeerBDL* lector);
  virtual void leerBDLAnual(LeerBDL* lector, int tipoLista);
  virtual void leerBDLAbreviado(LeerBDL* lector);
  virtual void leerBDLCorto(LeerBDL* lector);
  virtual void leerCondicionesEspacio(LeerBDL* lector);
  virtual void leerCondicionesSistema(LeerBDL* lector);
  virtual void leerLinea(const std::string& linea);
  virtual void cargar();

  // Writers receive the text being written (UTF-8, LF line ends); the
  // caller writes it to disk through the platform's text files.
  virtual void escribirBDL(std::ostream& fichero);
  virtual void escribirBDLLibreria(std::ostream& fichero);
  virtual void escribirBDLProyecto(std::ostream& fichero);
  virtual void escribirBDLVariante(std::ostream& fichero);
  virtual void escribirCalculo(std::ostream& fichero);
  virtual void escribirCalculoVariante(std::ostream& fichero);
  virtual void escribirBDLMurvane(std::ostream& fichero);
  virtual void escribirBDLMurvane2(std::ostream& fichero);
  virtual void escribirXML(DocumentoXML& documento, pugi::xml_node nodo);
  virtual void escribirXMLTablas(DocumentoXML& documento, pugi::xml_node nodo);
  // The object's property element; paraMotor: it is written inside a
  // system's element of the systems engine's input.
  virtual void escribirXMLPropiedades(DocumentoXML& documento, pugi::xml_node nodo,
                                      bool paraMotor);
  virtual void escribirXMLSistema(DocumentoXML& documento, pugi::xml_node nodo);
  virtual void escribirPDF(plataforma::InformePDF& documento);
  // The object's section of a report, and a second block of rows of it.
  virtual void rellenarRejilla(plataforma::InformePDF& documento);
  virtual void rellenarRejilla2(plataforma::InformePDF& documento);
  // The object's row of the report's solar-contribution table.
  virtual void escribirFilaContribucionSolar(plataforma::InformePDF& documento);
  virtual void escribirPuntos();
  virtual void escribirLinea(std::string& linea);

  // Removes the object's actors from the 3D view (by its unique code).
  virtual void quitarDe3D();
  virtual std::string dameNombrePoligono();

  // Children: only containers answer these; reaching the root's versions
  // is a programming error.
  virtual void anadirHijo(ObjetoBase* hijo);
  virtual void quitarHijo(ObjetoBase* hijo);
  virtual int dameNumeroHijos();
  virtual ObjetoBase* dameHijo(int i);
  // 1 only for the elements of a floor (a wall asks its owner).
  virtual int consultarContenedor();

  // Look-ups: this object when its text matches exactly, else null.
  virtual ObjetoBase* buscarPorNombre(const std::string& texto);
  virtual ObjetoBase* buscarPorNombreCorto(const std::string& texto);
  virtual ObjetoBase* buscarPorClave(const std::string& texto);

  virtual void copiarAtributosDe(ObjetoBase* origen);
  // Copies a library item into the program list of its kind; returns the
  // copy's name (the root creates nothing).
  virtual std::string copiarAPrograma(ObjetoBase* origen, bool renombrar);
  // The same into the reference list of its kind.
  virtual std::string copiarAReferencia(ObjetoBase* origen, bool renombrar);
  // Whether another object of the project uses this one.
  virtual bool estaEnUso();
  // The hot-water demands that the object serves, by name.
  virtual int dameNumeroDemandasACS();
  virtual std::string dameDemandaACS(int i);
  virtual std::string dameCabeceraRejilla();
  virtual std::string dameCabeceraRejilla2();
  virtual void importarTablas(const std::string& texto);
  virtual void limpiarUtilizados();
  virtual void rellenarFilaResumen(std::vector<std::string>& fila);
  virtual void rellenarFilaMarco(std::vector<std::string>& textos);
  virtual void rellenarFilaAcristalamiento(std::vector<std::string>& textos);
  virtual void dameAnchosColumnas();
  virtual void dameTitulosColumnas();
  virtual int esValido();
  // Every character in "A-Z a-z 0-9 _ - blank comma"; the empty name passes.
  virtual bool esNombreValido(const std::string& texto);
  virtual int dameAreaPoligono(float& area);
  // The building hands a condition name down to its floors.
  virtual void asignarCondicionOperacion(const std::string& condicion);

  // Presenter link: kept, never owned.
  virtual void ponVista(Vista* v);
  virtual void quitarVista();

  virtual void ponListaMateriales(Contenedor* materiales);
  virtual void ponListasComponentes(Contenedor* marcos, Contenedor* acristalamientos);
  virtual bool utilizaElemento(const std::string& nombre);
  virtual int dameNumeroMateriales();
  // Marks the library items that the object uses.
  virtual void marcarUtilizados();
  virtual int dameCodigoUnico();

 protected:
  // The labels the element's outline in the 3D view shows once it is
  // renamed, for the rename notice; false (the root's answer) when no
  // outline of it shows its name.
  virtual bool etiquetasRenombrado(plataforma::EtiquetasEscena& etiquetas) const;

 private:
  std::string nombre_;

 protected:
  bool errorAcumulado = false;
  // The object's name, read-only here: it is changed with ponNombre.
  const std::string& nombre = nombre_;
  std::string clave;
  std::string nombreCompleto;
  std::string grupo;
  std::string nombreMurvane;
  std::uint8_t tipo = 0;
  ObjetoBase* padre = nullptr;
  bool errorConversion = false;
  Vista* vista = nullptr;
  bool libreria = false;
  bool utilizado = false;
  std::int32_t colorGrupo = 0;
  std::int32_t colorNombreCompleto = 0;
  std::int32_t codigoUnico = 0;

 private:
  friend class Contenedor;
  // Converts the text to a double; false when it is no number.
  bool convertirTexto(const std::string& texto, double& valor) const;
  // A number against a range: itself, or the default after the box.
  double acotar(double valor, float minimo, float maximo, float porDefecto);
};
