// Cannot be Normal Summoned/Set. Must be Special Summoned (from your hand or Graveyard) by
// shuffling 1 thunder lord, 1 wind lord and 1 water lord from your hand, field, Graveyard and/or
// face-up banishment into the Deck. Cannot be destroyed by battle. While this card is face-up on
// the field after being Special Summoned by the effect of 53194323, it is unaffected by other
// cards' monster effects and by your opponent's activated Spell effects.
#include "card_script.h"

namespace c26746975 {

constexpr Passcode id = 26746975;
constexpr Passcode CARD_DARK_ELEMENT = 53194323;

static Group pool(Card c, Player tp) {
  return Duel::GetMatchingGroup(
      Own(tp, LOCATION_ONFIELD | LOCATION_HAND | LOCATION_GRAVE | LOCATION_REMOVED)
          .Where([](Card mc) {
            return mc.IsCode({CARDS_SANGA_KAZEJIN_SUIJIN[0], CARDS_SANGA_KAZEJIN_SUIJIN[1],
                              CARDS_SANGA_KAZEJIN_SUIJIN[2]}) &&
                   mc.IsAbleToDeckAsCost() &&
                   (mc.IsFaceup() || mc.IsLocation(LOCATION_HAND | LOCATION_GRAVE));
          })
          .Except(c));
}

static Pick returns(Player tp) {
  GroupCheck check = [tp](const Group& selection) {
    return Duel::GetMZoneCount(tp, selection) > 0 &&
           selection.IsExists([](Card mc) { return mc.IsCode(CARD_SANGA_OF_THE_THUNDER); }) &&
           selection.IsExists([](Card mc) { return mc.IsCode(CARD_KAZEJIN); }) &&
           selection.IsExists([](Card mc) { return mc.IsCode(CARD_SUIJIN); });
  };
  return {.min = 3, .check = check, .hint = HINTMSG_TODECK, .cancelable = true};
}

static bool spcon(Effect e, Card c) {
  if (!c) return true;
  return aux::CanSelectGroup(pool(c, e.GetHandlerPlayer()), returns(e.GetHandlerPlayer()));
}

static bool sptg(const Call& call) {
  Group chosen = aux::SelectUnselectGroup(call.tp, pool(call.Handler(), call.tp), returns(call.tp));
  if (chosen.empty()) return false;
  call.e.SetLabelObject(chosen);
  return true;
}

static void spop(const Call& call) {
  Group chosen = call.e.GetLabelObject<Group>();
  if (chosen.empty()) return;
  call.e.ClearLabelObject();
  Duel::HintSelection(chosen);
  Duel::SendtoDeck(chosen, SEQ_DECKSHUFFLE, REASON_COST);
}

static void recordop(const Call& call) {
  Card c = call.Handler();
  Effect re = c.GetReasonEffect();
  if (!re || !re.GetHandler().IsCode(CARD_DARK_ELEMENT)) return;
  c.RegisterFlagEffect(id, RESET_EVENT | (RESETS_STANDARD & ~RESET_TEMP_REMOVE),
                       {.property = EFFECT_FLAG_CLIENT_HINT,
                        .reset_count = 1,
                        .label = 0,
                        .description = aux::Stringid(id, 1)});
}

static bool immcon(Effect e) { return e.GetHandler().HasFlagEffect(id); }

static bool immval(Effect e, Effect te) {
  Card c = e.GetHandler();
  return (te.IsMonsterEffect() && te.GetOwner() != c) ||
         (te.IsActivated() && te.IsSpellEffect() && te.GetOwnerPlayer() != c.GetControler());
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  SummonProcedure(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).WhileIn(LOCATION_MZONE).SetValue(1).Register();

  Watcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(recordop)
      .Register();

  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(immcon)
      .SetValue(immval)
      .Register();
}

Module Load() {
  return {
      .id = id,
      .initial_effect = initial_effect,
      .listed_names = {CARD_SANGA_OF_THE_THUNDER, CARD_KAZEJIN, CARD_SUIJIN, CARD_DARK_ELEMENT}};
}

}  // namespace c26746975
