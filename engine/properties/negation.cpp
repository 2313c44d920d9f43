// Negated and forbidden cards. Both are kept as marks on the card, because every lasting effect
// asks about them, and both are brought up to date by RefreshNegationAndGrants().
#include "negation.h"

#include <algorithm>

#include "counters.h"
#include "grants.h"
#include "log.h"
#include "resets.h"
#include "zone_layout.h"

namespace engine {
namespace {

// The cards that a lasting effect might apply to now, as CollectCandidates finds them but in any
// order: those of a field effect that reaches only into the zones are looked for there alone.
void AddCandidates(Effect effect, Cards& into) {
  const auto reach = static_cast<Location>(effect->own_range | effect->opposing_range);
  const bool in_zones =
      !(reach & ~(kMonsterPlaces | kSpellPlaces)) && !(effect->flags & EFFECT_FLAG_IGNORE_RANGE);
  if (!(effect->type & EFFECT_TYPE_FIELD) || !in_zones) return CollectCandidates(effect, into);
  if (!IsStanding(effect)) return;
  for (Player player : BOTH_PLAYERS) {
    const PlayerState& side = game().players[player];
    if (reach & kMonsterPlaces) {
      for (Card card : side.monsters) {
        if (card) into.push_back(card);
      }
    }
    if (reach & kSpellPlaces) {
      for (Card card : side.spells) {
        if (card) into.push_back(card);
      }
    }
  }
}

// The cards that bear the mark now or might get it from that code. The latest arrival comes first,
// so that of two cards that negate each other, the one that was there before prevails. No two
// cards share a serial, so the order is the same however they were found. Put into `cards`.
void CandidatesFor(Code code, const Cards& marked, Cards& cards) {
  cards.assign(marked.begin(), marked.end());
  for (Effect effect : game().index[code]) AddCandidates(effect, cards);
  if (cards.size() < 2) return;
  std::sort(cards.begin(), cards.end(), [](Card a, Card b) {
    return std::pair(a->field_id, a->serial) > std::pair(b->field_id, b->serial);
  });
  cards.erase(std::unique(cards.begin(), cards.end()), cards.end());
}

// A mark that effects of one code put on cards.
struct Mark {
  EffectCode code;
  EffectCode protection;
  bool (*is_on)(Card);
  void (*set)(Card, bool);
};

constexpr Mark kNegated = {EFFECT_DISABLE, EFFECT_CANNOT_DISABLE,
                           [](Card card) { return card.IsDisabled(); },
                           [](Card card, bool on) { card.SetStatus(STATUS_DISABLED, on); }};
constexpr Mark kForbidden = {EFFECT_FORBIDDEN, EFFECT_NONE,
                             [](Card card) { return card->forbidden; },
                             [](Card card, bool on) {
                               NoteWriteTo(card);
                               card->forbidden = on;
                             }};

// The mark silences the card's own effects, but must not end the one that it came from.
bool MarksItself(const Mark& mark, Card card) {
  mark.set(card, false);
  Effects effects = EffectsOn(card, mark.code);
  mark.set(card, true);
  return std::any_of(effects.begin(), effects.end(),
                     [card](Effect effect) { return SourceOf(effect) == card; });
}

bool IsDue(const Mark& mark, Card card) {
  if (mark.protection != EFFECT_NONE && FirstEffectOn(card, mark.protection)) return false;
  return FirstEffectOn(card, mark.code) || (mark.is_on(card) && MarksItself(mark, card));
}

// Marks and unmarks cards until that has no further consequence, and returns those that ended up
// changed. A card is freed at most once, which ends any circle of cards that negate one another.
// Out of line, so that a refresh with nothing marked and nothing listed sets up nothing.
[[gnu::noinline]] Cards SettleMarksNow(const Mark& mark, Cards& marked) {
  Cards changed;
  Cards freed;
  for (bool again = true; again;) {
    again = false;
    KeptList<Card> candidates;  // in room kept from the refresh before
    CandidatesFor(mark.code, marked, *candidates);
    for (Card card : candidates) {
      const bool is_on = mark.is_on(card);
      if ((is_on && Contains(freed, card)) || IsDue(mark, card) == is_on) continue;
      mark.set(card, !is_on);
      if (is_on) freed.push_back(card);
      if (!Contains(marked, card)) marked.push_back(card);
      if (std::erase(changed, card) == 0) changed.push_back(card);
      again = true;
    }
  }
  std::erase_if(marked, [&](Card card) { return !mark.is_on(card); });
  return changed;
}

Cards SettleMarks(const Mark& mark, Cards& marked) {
  if (marked.empty() && game().index[mark.code].empty()) return {};
  return SettleMarksNow(mark, marked);
}

bool RefreshForbidden() { return !SettleMarks(kForbidden, game().negation.forbidden).empty(); }

// A negation ends what was meant to end with one, but not what was given after the negation itself
// was registered: a resolution that negates a card and then gives it something keeps the gift,
// and only a later negation ends it. A negation that takes hold without a new effect (a lasting one
// whose condition turned) ends all of it. Gives the id above which effects are spared, or 0.
int SparedAfterNegation(Card card, int settled_at) {
  int newest = 0;
  for (Effect effect : EffectsOn(card, EFFECT_DISABLE)) newest = std::max(newest, effect->id);
  return newest > settled_at ? newest : 0;
}

bool RefreshNegation() {
  NegationState& negation = game().negation;
  const Cards changed = SettleMarks(kNegated, negation.negated);
  for (Card card : changed) {
    if (card.IsOnField()) Log(card, card.IsDisabled() ? " is negated" : " is no longer negated");
    if (!card.IsDisabled()) continue;
    ResetByEvent(card, RESET_DISABLE, SparedAfterNegation(card, negation.settled_at));
    DropFragileCounters(card);
  }
  negation.settled_at = game().LastFieldId();
  return !changed.empty();
}

// Face-up, not negated yet, and not protected from it.
bool IsOpenToNegation(Card card) {
  return card.IsFaceup() && !card.IsDisabled() && !FirstEffectOn(card, EFFECT_CANNOT_DISABLE);
}

bool HasMonsterEffects(Card card) {
  return card.IsMonster() && (card.IsType(TYPE_EFFECT) || card.IsOriginalType(TYPE_EFFECT));
}

// A look that marks or unmarks nothing and asks no script reads only what the engine keeps, and
// each write of that advances one of these counts; while none has moved since such a look, another
// would find the same. The last field id cannot move either, so `settled_at` stays right. Within a
// probe a running condition or target test is refused without being asked, so a look there leaves
// nothing at rest.
bool RefreshMarks() {
  Game& duel = game();
  NegationState& negation = duel.negation;
  if (negation.at_rest == RestCountsNow()) return false;
  negation.at_rest = {};
  const std::uint64_t invocations = duel.invocations;
  const bool forbidden = RefreshForbidden();
  const bool negated = RefreshNegation();
  if (!forbidden && !negated && duel.invocations == invocations && duel.consulting == 0) {
    negation.at_rest = RestCountsNow();
  }
  return forbidden || negated;
}

}  // namespace

bool RefreshNegationAndGrants() {
  const bool marked = RefreshMarks();
  const bool granted = RefreshGrants();
  return marked || granted;
}

NegationState::Counts RestCountsNow() {
  const Game& duel = game();
  return {.changes = duel.Changes(),
          .index = duel.index.Changes(),
          .monsters = duel.adjust.monster_changes,
          .equips = duel.adjust.equip_changes};
}

void ForgetNegationAtRest() {
  game().negation.at_rest = {};
  game().adjust.rules_at_rest = {};
}

}  // namespace engine

using namespace engine;

bool Card::IsDisabled() const { return IsStatus(STATUS_DISABLED); }
bool Card::IsForbidden() const { return (*this)->forbidden; }
bool Card::IsNegatable() const { return IsNegatableMonster() || IsNegatableSpellTrap(); }
bool Card::IsNegatableMonster() const {
  return IsOpenToNegation(*this) && HasMonsterEffects(*this);
}
bool Card::IsNegatableSpellTrap() const { return IsOpenToNegation(*this) && IsSpellTrap(); }

bool Card::IsCanBeDisabledByEffect(Effect effect) const {
  return IsNegatable() && !IsImmune(*this, effect);
}
