#pragma once
// The edition mode.  One main program serves several editions; the code that
// behaves differently in an edition reads the mode at each decision (never a
// cached copy) and takes, for a mode it does not name, its default branch.
class Version {
 public:
  static constexpr unsigned char kVatro = 0;        // demand edition
  static constexpr unsigned char kPelmar = 1;       // peak-load edition, ".zpw" projects
  static constexpr unsigned char kEdicion2 = 2;
  static constexpr unsigned char kMurvaneRux = 4;   // export mode for the sibling program
  static constexpr unsigned char kTemudaro = 7;     // window-frame edition

  // The singleton, created on first use in mode 0.
  static Version* dameInstancia();
  static void destruirInstancia();

  unsigned char dameVersion() const { return modo_; }
  void ponVersion(unsigned char modo) { modo_ = modo; }

 private:
  Version() = default;
  unsigned char modo_ = kVatro;
  static Version* instancia_;
};
