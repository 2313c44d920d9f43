// 1 Tuner + 1 or more non-Tuners. If Synchro Summoned: Special Summon as many Dragon Synchro
// Monsters from your Graveyard as possible; you cannot Special Summon for the rest of the turn.
// Gains the original ATK of your other Synchro Monsters. When the opponent activates a monster
// effect: return 1 other Dragon Synchro Monster you control to the Extra Deck, and if you do,
// negate the activation. The summon and the negation each once per turn.
#include "card_script.h"
#include "families/synchro_triggers.h"

namespace c29053656 {

constexpr Passcode id = 29053656;

static bool is_dragon_synchro(Card c) { return c.IsSynchroMonster() && c.IsRace(RACE_DRAGON); }

static void spop(const Call& call) {
  Group dragons = Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_GRAVE).Where(is_dragon_synchro).Where(step::Summonable(call)));
  if (int count = step::MostAtOnce(call.tp, dragons.size()); count > 0) {
    Duel::SpecialSummon(step::Select(call.tp, HINTMSG_SPSUMMON, dragons, count), call.tp);
  }
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON, aux::Stringid(id, 2));
}

static int atkval(Effect, Card c) {
  Query others = Own(c.GetControler(), LOCATION_MZONE)
                     .Where(aux::FaceupFilter(&Card::IsSynchroMonster))
                     .Except(c);
  return Duel::GetMatchingGroup(others).GetSum(&Card::GetBaseAttack);
}

static bool negcon(const Call& call) {
  return Duel::IsChainNegatable(call.ev) && call.rp == call.Opponent() && call.re.IsMonsterEffect();
}

static Query returnable(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && is_dragon_synchro(c) && c.IsAbleToDeck();
  });
}

static bool negtg(const Call& call) {
  if (call.IsProbe())
    return Duel::IsExistingMatchingCard(returnable(call.tp).Except(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_TOEXTRA, CardsFrom(1, call.tp, LOCATION_MZONE));
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(call.eg));
  return true;
}

static void negop(const Call& call) {
  Card dragon =
      step::SelectOne(call.tp, HINTMSG_TODECK, returnable(call.tp).Except(step::RelatedSelf(call)));
  if (!dragon) return;
  Duel::HintSelection(dragon);
  if (Duel::SendtoDeck(dragon, SEQ_DECKSHUFFLE, REASON_EFFECT) > 0) Duel::NegateActivation(call.ev);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  synchro_triggers::IfSynchroSummoned(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 0})
      .Does(action::Summon(Yours(LOCATION_GRAVE, is_dragon_synchro), {},
                           action::Chosen::kForNoPlayer))
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOEXTRA | CATEGORY_NEGATE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29053656
