#pragma once
// A picture control: shows one piece of artwork filling its rectangle.

#include <QWidget>

#include "ui/artwork/artwork.h"

namespace quarvo::ui {

class ArtworkView : public QWidget {
    Q_OBJECT

  public:
    ArtworkView(Artwork artwork, QWidget* parent = nullptr);
    Artwork artwork() const { return artwork_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Artwork artwork_;
};

}  // namespace quarvo::ui
