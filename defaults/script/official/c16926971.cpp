// 1 Tuner + 1 or more non-Tuners. If Synchro Summoned: target 1 of your Cyberse monsters that is
// banished or in the Graveyard; add it to your hand. Target 1 other Cyberse monster you control;
// this card's Level becomes its Level. If sent to the Graveyard as Link Material: add 1 Spell of
// the listed archetype from your Deck to your hand. Each once per turn.
#include "card_script.h"
#include "families/synchro_triggers.h"

namespace c16926971 {

constexpr Passcode id = 16926971;

static bool is_cyberse(Card c) { return c.IsFaceup() && c.IsRace(RACE_CYBERSE) && c.IsMonster(); }

static bool lvtg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe() && !call.chkc && !c.HasLevel()) return false;
  Query monsters = Own(call.tp, LOCATION_MZONE).Except(c).Where([level = c.GetLevel()](Card m) {
    return is_cyberse(m) && m.HasLevel() && !m.IsLevel(level);
  });
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, monsters);
}

static void lvop(const Call& call) {
  Card c = step::FaceupSelf(call);
  Card tc = step::FaceupTarget(call);
  if (!c || !c.HasLevel() || !tc || !tc.HasLevel()) return;
  step::Give(c, c, EFFECT_CHANGE_LEVEL, tc.GetLevel(), RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static bool searchcon(const Call& call) {
  return call.Handler().IsLocation(LOCATION_GRAVE) && call.r == REASON_LINK;
}

static bool searchfilter(Card c) { return c.IsSetCard(SET_AI) && c.IsSpell(); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  synchro_triggers::IfSynchroSummoned(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 0})
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE | LOCATION_REMOVED, is_cyberse)))
      .SetOperation(step::SendTargetsToHand)  // without showing it
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .SetCondition(searchcon)
      .Does(action::Search(Yours(LOCATION_DECK, searchfilter), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_AI}}; }

}  // namespace c16926971
