#pragma once
// The installed fonts read ahead. The first text a window draws waits for
// the font list: fontconfig reads its settings (dozens of small files),
// then Qt lists every installed font, some milliseconds in all. Read on a
// thread of their own while the program connects to the display and
// builds its first window, they are there when the first text needs them.

#include <future>
#include <thread>

namespace zax {

class FontPreload {
 public:
  /// Starts reading fontconfig's settings; made before the QApplication.
  /// Without a thread to be had, everything is read when first needed.
  FontPreload();
  /// Waits until the thread has ended.
  ~FontPreload();
  FontPreload(const FontPreload&) = delete;
  FontPreload& operator=(const FontPreload&) = delete;

  /// While it lives, Qt's font list is read on the thread; it waits for
  /// the thread to end as it goes, so it must go before the QApplication.
  class Listing {
   public:
    explicit Listing(FontPreload& preload) : preload_(preload) {}
    ~Listing() { preload_.finish(); }
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;

   private:
    FontPreload& preload_;
  };

  /// The QApplication is made: the thread goes on to Qt's font list.
  [[nodiscard]] Listing listInstalledFonts();

 private:
  void finish();

  std::promise<bool> applicationMade_;
  bool told_ = false;
  std::thread thread_;
};

}  // namespace zax
