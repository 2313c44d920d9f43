#include "wishes.h"

#include <algorithm>

#include "laying.h"
#include "plain_cards.h"
#include "scopes.h"

namespace runner {
namespace {

constexpr int kThemesTried = 12;
constexpr int kCardsTriedPerTheme = 16;
constexpr int kMostWishesPerPlace = 3;
constexpr int kMostCardsPerWish = 12;
constexpr int kDeepest = 3;             // a filter within a filter within the effect's own
constexpr int kMostNestedSearches = 8;  // for one search of the effect's own

engine::Place PretendedPlace(const Wish& wish) {
  engine::Place place = {wish.side, wish.place, 0, POS_FACEUP};
  if (wish.place & engine::kMonsterPlaces) {
    const int zone = wish.place == LOCATION_EMZONE ? engine::kLeftExtraZone : engine::kColumns / 2;
    place = {wish.side, LOCATION_MZONE, zone, POS_FACEUP_ATTACK};
  } else if (wish.place & engine::kSpellPlaces) {
    place.location = LOCATION_SZONE;
    place.sequence = wish.card.type & TYPE_FIELD ? engine::kFieldZone : 0;
    place.pendulum_zone = wish.card.type & TYPE_PENDULUM;
  } else if (!(wish.place & LOCATION_PUBLIC)) {
    const bool is_faceup = wish.place == LOCATION_EXTRA && !(wish.card.type & TYPE_EXTRA);
    if (!is_faceup) place.position = POS_FACEDOWN_DEFENSE;
  }
  return place;
}

}  // namespace

void WishFinder::Consider(const ActivatedEffect* asker, const Query& query, int wanted) {
  if (depth_ > 0) return ConsiderWithin(query, wanted);
  if (!focus_ || focus_->resolved || (asker && asker != focus_)) return;
  const std::pair places(query.own, query.opposing);
  if (!(query.own | query.opposing) || std::ranges::count(searched_, places) > 0) return;
  if (engine::game().consulting == 0 || !query.player.IsReal()) return;
  searched_.push_back(places);

  nested_searches_ = 0;
  std::optional<Wish> wish;
  {
    const engine::ScopedValue depth(depth_, 1);
    wish = Search(query, std::min(wanted, kMostCardsPerWish));
  }
  if (wish) Remember(*wish);
}

// A filter that the card being shown made look for other cards, in vain: the cards that it wants
// become companions of the shown one.
void WishFinder::ConsiderWithin(const Query& query, int wanted) {
  if (!companions_ || depth_ >= kDeepest || nested_searches_ >= kMostNestedSearches) return;
  if (!(query.own | query.opposing) || !query.player.IsReal()) return;
  ++nested_searches_;
  std::vector<Wish>& companions = *companions_;
  const engine::ScopedValue depth(depth_, depth_ + 1);
  if (std::optional<Wish> wish = Search(query, std::min(wanted, kMostCardsPerWish))) {
    companions.push_back(std::move(*wish));
  }
}

Card& WishFinder::Dummy() {
  while (std::ssize(dummies_) < depth_) {
    dummies_.push_back(engine::game().NewCard(PLAYER_0, PrintedData{}));
  }
  return dummies_[depth_ - 1];
}

std::optional<Wish> WishFinder::Search(const Query& query, int wanted) {
  if (depth_ > 1) {
    if (std::optional<Wish> wish = SearchNear(query, wanted)) return wish;
  }
  for (int theme = 0; theme < kThemesTried; ++theme) {
    PlainCards plain(subject_, dice_);
    for (int tried = 0; tried < kCardsTriedPerTheme; ++tried) {
      const bool is_own = !query.opposing || (query.own && dice_.Percent(50));
      const Location place = dice_.BitOf(is_own ? query.own : query.opposing);
      Wish wish = {is_own ? query.player : query.player.Opponent(), place, plain.For(place),
                   wanted};
      const auto& relatives = tried == 0 ? subject_.named : subject_.kin;
      if (tried < 3 && !relatives.empty()) {
        wish.card = *engine::game().database.Find(dice_.OneOf(relatives));
      }
      if (tried == 3) wish.card = subject_.printed;
      if (!CanLieIn(wish.card.type, place) || !Satisfies(wish, query)) continue;
      if (engine::game().database.Find(wish.card.code)) AddAlternatives(wish, query);
      return wish;
    }
  }
  return SearchDatabase(query, wanted);
}

// A filter within another's may want the card shown to that one, another of its name, or a card
// that it names.
std::optional<Wish> WishFinder::SearchNear(const Query& query, int wanted) {
  const Card outer = dummies_[depth_ - 2];
  std::vector<std::pair<PrintedData, Module*>> near = {{outer->printed, outer->module}};
  for (const std::vector<Passcode>* names :
       {&outer->module->listed_names, &outer->module->material}) {
    for (Passcode code : *names) {
      if (const PrintedData* printed = engine::game().database.Find(code)) {
        near.emplace_back(*printed, &engine::game().ModuleOf(code));
      }
    }
  }
  for (const auto& [printed, module] : near) {
    const bool is_own = !query.opposing || (query.own && dice_.Percent(50));
    const Location place = dice_.BitOf(is_own ? query.own : query.opposing);
    Wish wish = {is_own ? query.player : query.player.Opponent(), place, printed, wanted};
    if (!CanLieIn(printed.type, place)) continue;
    const engine::WrittenWithin written(Dummy());
    const engine::ScopedValue swapped(Dummy()->module, module);
    if (Satisfies(wish, query)) return wish;
  }
  return std::nullopt;
}

// A filter that no made-up card passes may ask for what only real cards have: a name, or the
// counters that a script places. Tries each card of the database that the subject searches, from
// a place chosen at random.
std::optional<Wish> WishFinder::SearchDatabase(const Query& query, int wanted) {
  // Real cards name other real cards: the search within their filters starts afresh for them.
  if (depth_ == 1) nested_searches_ = 0;
  const Catalogue& catalogue = *subject_.catalogue;
  const Catalogue::Rows& cards = subject_.searched;
  const std::size_t start = cards.empty() ? 0 : dice_.Below(std::ssize(cards));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    catalogue.Examine(1);
    const PrintedData& printed = catalogue.Cards()[cards[(start + i) % cards.size()]];
    const bool is_own = !query.opposing || (query.own && dice_.Percent(50));
    const Location place = dice_.BitOf(is_own ? query.own : query.opposing);
    Wish wish = {is_own ? query.player : query.player.Opponent(), place, printed, wanted};
    if (printed.code == subject_.printed.code || !CanLieIn(printed.type, place)) continue;
    const engine::ScopedValue module(Dummy()->module, &engine::game().ModuleOf(printed.code));
    if (!Satisfies(wish, query)) continue;
    AddAlternatives(wish, query);
    return wish;
  }
  return std::nullopt;
}

// Notes the other real cards that pass in the same place, as an effect may want several names.
void WishFinder::AddAlternatives(Wish& wish, const Query& query) {
  const engine::ScopedValue alone(finds_companions_, false);
  wish.alternatives = {wish.card.code};
  const Catalogue& catalogue = *subject_.catalogue;
  for (const std::uint32_t place : subject_.searched) {
    if (std::ssize(wish.alternatives) == kMostCardsPerWish) return;
    catalogue.Examine(1);
    const PrintedData& printed = catalogue.Cards()[place];
    if (printed.code == wish.card.code || printed.code == subject_.printed.code ||
        !CanLieIn(printed.type, wish.place)) {
      continue;
    }
    Wish other = wish;
    other.card = printed;
    const engine::ScopedValue module(Dummy()->module, &engine::game().ModuleOf(printed.code));
    if (Satisfies(other, query)) wish.alternatives.push_back(printed.code);
  }
}

// The dummy names the place for a moment, and is never put there. A monster is tried in Attack
// Position and then in Defense Position. A card that the filter turns down only because a filter
// within it found nothing passes, with the cards that that one wants as its companions.
bool WishFinder::Satisfies(Wish& wish, const Query& query) {
  const AssumptionScope assumptions;
  const Card dummy = Dummy();
  const engine::WrittenWithin written(dummy);
  dummy->printed = wish.card;
  dummy->owner = wish.side;
  dummy->place = PretendedPlace(wish);
  std::vector<Wish> wanted;
  const engine::ScopedValue companions(companions_, finds_companions_ ? &wanted : nullptr);
  const auto accepts = [&] {
    try {
      return query.Accepts(dummy);
    } catch (const ScriptError&) {
      return false;
    }
  };
  bool accepted = accepts();
  if (!accepted && dummy->place.position == POS_FACEUP_ATTACK) {
    dummy->place.position = POS_FACEUP_DEFENSE;
    accepted = accepts();
  }
  dummy->place = {wish.side};
  if (accepted || wanted.empty()) return accepted;
  wish.companions = std::move(wanted);
  return true;
}

// A newer wish for a place pushes out the oldest.
void WishFinder::Remember(const Wish& wish) {
  std::vector<Wish>& wishes = focus_->wishes;
  const auto is_rival = [&](const Wish& old) {
    return old.side == wish.side && old.place == wish.place;
  };
  if (std::ranges::count_if(wishes, is_rival) == kMostWishesPerPlace) {
    wishes.erase(std::ranges::find_if(wishes, is_rival));
  }
  wishes.push_back(wish);
}

}  // namespace runner
