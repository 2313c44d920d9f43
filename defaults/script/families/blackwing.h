// What the Blackwing cards share.
#pragma once

#include "card_script.h"

namespace blackwing {

inline bool IsMember(Card c) { return c.IsSetCard(SET_BLACKWING); }
inline bool IsMonster(Card c) { return IsMember(c) && c.IsMonster(); }
inline bool IsFaceup(Card c) { return IsMember(c) && c.IsFaceup(); }

// The face-up Blackwing monsters that the player controls.
inline Query Controlled(Player player) { return Own(player, LOCATION_MZONE).Where(IsFaceup); }

// When Normal Summoned: you can target 1 of your Level 4 or lower Blackwing monsters in that place;
// Special Summon it in Defense Position.
inline Effect ReviveOnNormalSummon(Card c, Location from) {
  static constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};
  auto revivable = [](Card monster) { return IsFaceup(monster) && monster.IsLevelBelow(4); };
  return OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .Does(action::SummonTarget(Yours(from, revivable), kInDefense))
      .SetOperation([](const Call& call) {
        Card tc = step::RelatedTarget(call);
        if (tc && step::HasRoom(call.tp)) Duel::SpecialSummon(tc, call.tp, kInDefense);
      });
}

// That many times per turn, the card is not destroyed by battle.
inline void AddBattleProtection(Card c, int times) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_COUNT)
      .WhileIn(LOCATION_MZONE)
      .SetCountLimit(times)
      .SetValue([](Effect, Effect, Reason reason) { return (reason & REASON_BATTLE) != 0; })
      .Register();
}

// If Synchro Summoned with a Blackwing material, the card is a Tuner while it stays face-up.
inline void AddTunerByMaterial(Card c) {
  Effect become_tuner =
      Watcher(c, EVENT_SPSUMMON_SUCCESS)
          .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
          // A summon without materials, one only treated as a Synchro Summon say, runs no
          // material check and leaves the label of an earlier life.
          .SetCondition([](Effect e) {
            Card c = e.GetHandler();
            return c.IsSynchroSummoned() && c.GetMaterialCount() > 0 && e.GetLabel() == 1;
          })
          .SetOperation([](Effect e) {
            step::Give(e.GetHandler(), e.GetHandler(), EFFECT_ADD_TYPE, TYPE_TUNER,
                       RESET_EVENT | RESETS_STANDARD, EFFECT_FLAG_CANNOT_DISABLE);
          })
          .Register();

  SingleEffect(c, EFFECT_MATERIAL_CHECK)
      .SetLabelObject(become_tuner)
      .SetValue([](Effect e, Card synchro) {
        e.GetLabelObject<Effect>().SetLabel(synchro.GetMaterial().IsExists(IsMember));
      })
      .Register();
}

}  // namespace blackwing
