#pragma once
// The building-site animation of a map building that follows a feature's state rather than a build
// clock of its own (the zoo gate, the guild house): the building creates it, listens to it for its
// opening, and drops it when the state moves on. Mixed into the building beside Model.
class QELAnimation;

class FoundationSite {
  public:
    QELAnimation* getFoundation() const { return aniFoundation; }

  protected:
    FoundationSite() = default;
    // The site no longer reports to a building that is going.
    ~FoundationSite();
    FoundationSite(const FoundationSite&) = delete;
    FoundationSite& operator=(const FoundationSite&) = delete;

    // Takes the site off the building; it reports no more.
    void dropFoundation();

    QELAnimation* aniFoundation = nullptr;
};
