// 1 Tuner + 1 or more non-Tuners. If Synchro Summoned: you can return all Rank 4 Xyz Monsters on
// the field to the Extra Deck. If used as Fusion Material: draw 1 card. An Xyz Monster summoned
// with this card as material gains "If Xyz Summoned: draw 1 card".
#include "card_script.h"
#include "families/synchro_triggers.h"

namespace c12948099 {

constexpr Passcode id = 12948099;

static Group rank_fours() {
  return Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where([](Card c) {
    return c.IsType(TYPE_XYZ) && c.IsRank(4) && c.IsAbleToExtra();
  }));
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return !rank_fours().empty();
  return step::Declare(call, CATEGORY_TODECK, TheCards(rank_fours()));
}

static void tdop(const Call&) { Duel::SendtoDeck(rank_fours(), SEQ_DECKTOP, REASON_EFFECT); }

static void grant_draw(const Call& call) {
  Card xyz = call.Handler().GetReasonCard();
  Effect draw =
      ForcedTrigger(xyz, EVENT_SPSUMMON_SUCCESS)
          .SetDescription(aux::Stringid(id, 2))
          .SetCondition([](const Call& summon) { return summon.Handler().IsXyzSummoned(); })
          .Does(action::Forced(action::Draw(1)))
          .SetReset(RESET_EVENT | RESETS_STANDARD);
  xyz.RegisterEffect(draw, /*forced=*/true);
  if (xyz.IsType(TYPE_EFFECT)) return;
  Effect add_type = SingleEffect(call.Handler(), EFFECT_ADD_TYPE)
                        .SetValue(TYPE_EFFECT)
                        .SetReset(RESET_EVENT | RESETS_STANDARD);
  xyz.RegisterEffect(add_type, /*forced=*/true);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c);
  c.EnableReviveLimit();

  synchro_triggers::IfSynchroSummoned(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();

  ForcedTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition([](const Call& call) { return call.r == REASON_FUSION; })
      .Does(action::Forced(action::Draw(1)))
      .Register();

  Watcher(c, EVENT_BE_MATERIAL)
      .SetCondition([](const Call& call) { return call.r == REASON_XYZ; })
      .SetOperation(grant_draw)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12948099
