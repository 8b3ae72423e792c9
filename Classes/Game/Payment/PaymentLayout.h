#pragma once
// Layout helpers the payment screens share: texts that must stay clear of their neighbours whatever
// the market's words, and strike lines that cover exactly the amount they strike.
class Image;
class LabelBM;

class PaymentLayout {
  public:
    // Scales the label down (never up) so that it is at most `maxWidth` wide.
    static void fitWidth(LabelBM* label, float maxWidth);
    // A title centred at x 0 that must end before a close button standing at `closeX` (both in the
    // title's parent space, the button `closeWidth` wide).
    static void fitTitleBeforeClose(LabelBM* title, float closeX, float closeWidth);
    // Lays the line over the label's text: at its centre, as wide as its text and a little more.
    static void strikeThrough(Image* line, LabelBM* label);
    // A button's caption, its price and the ruby in one row centred on the button (all three children
    // of its image), a little apart; the caption is drawn smaller where the row would not leave the
    // button's rounded ends free.
    static void priceRow(float buttonWidth, LabelBM* caption, LabelBM* price, Image* icon);
};
