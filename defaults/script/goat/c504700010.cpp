// Activate only if a Level 8 or higher monster you controlled went from the Monster Zone to the
// Graveyard this turn: Special Summon 1 of the named monster from your hand or Deck, ignoring its
// summoning conditions. If there is none, show your hand and Deck.
#include "families/goat_summons.h"

namespace c504700010 {

constexpr Passcode id = 504700010;
constexpr Passcode kSummoned = 85605684;

// Whether each player lost a Level 8 or higher monster from the Monster Zone this turn.
struct Losses {
  bool lost[2] = {false, false};
};

static void note_losses(const Call& call) {
  Losses& losses = Duel::State<Losses>();
  for (Card c : call.eg) {
    if (c.IsLevelAbove(8) && c.IsPreviousLocation(LOCATION_MZONE)) {
      losses.lost[c.GetPreviousControler().Index()] = true;
    }
  }
}

static bool target(const Call& call) {
  if (call.IsProbe() && !Duel::State<Losses>().lost[call.tp.Index()]) return false;
  return goat_summons::RoomAndDeclare(call);
}

static void activate(const Call& call) {
  goat_summons::SummonFromHandOrDeck(call, [](Card c) { return c.IsCode(kSummoned); },
                                     {.ignore_conditions = true});
}

static void initial_effect(Card c) {
  aux::GlobalCheck(id, [c] {
    Duel::State<Losses>() = {};
    DuelWatcher(c, EVENT_TO_GRAVE).SetOperation(note_losses).RegisterFor(PLAYER_0);
    aux::AddValuesReset([] { Duel::State<Losses>() = {}; });
  });

  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kSummoned}}; }

}  // namespace c504700010
