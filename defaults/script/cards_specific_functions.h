// The routines that the cards of one archetype or mechanic share. Makers whose names begin with
// "create" return an effect that the caller registers; the others register what they make.
#pragma once

#include "script_api.h"

// ======== Filters, tests and markers

// The Deck, hand, both rows of zones, Graveyard, banishment, Extra Deck and Xyz materials.
inline constexpr Location kEveryPlace = static_cast<Location>(0xff);

// A player's monsters are banished from the Monster Zone in place of the Graveyard.
inline constexpr Passcode kBanishFromFieldInstead = 69832741;
// The card negates Traps or their effects.
inline constexpr Passcode kNegatesTraps = 3682106;
// The card may share its name with another material where different names are asked for.
inline constexpr Passcode kMayRepeatName = 511002961;

struct SpElimOptions {
  bool faceup = false;        // a monster on the field must be face-up
  bool field_anyway = false;  // the card's own text allows cards on the field
};

// Whose cards an Extra Deck lock marker reaches, and how long a temporary one lasts.
struct LizardCheck {
  ResetFlags reset = RESET_PHASE | PHASE_END;
  int reset_count = 1;
  Location own = kEveryPlace;
  Location opposing = LOCATION_NONE;
};

namespace aux {

bool nvfilter(Card c);  // not under EFFECT_NECRO_VALLEY, whatever the chain
// Of a Fusion Monster's materials of different names: no other chosen card counts, for a Fusion
// Summon of that monster, as bearing this card's first name, unless it may share its name.
bool HasNameOfItsOwn(Card c, const AsMaterial& as, const Group& chosen);
// For a search of the Monster Zone and the Graveyard: may the card be banished from where it is?
bool SpElimFilter(Card c);
bool SpElimFilter(Card c, const SpElimOptions& options);
Filter SpElimFilter(const SpElimOptions& options);
// Immunity to the activated effects of monsters of a lower original Level or Rank.
bool qlifilter(Effect e, Effect applying);
bool gbspcon(Effect e);   // summoned with a value of 100 to 149, by a Gladiator Beast effect
bool evospcon(Effect e);  // summoned with a value of 150 to 179, by an Evoltile effect
// How many more monsters the player may summon from the Extra Deck this turn, if there is a limit.
std::optional<int> CheckSummonGate(Player player);
bool CheckSummonGate(Player player, int count);

// CARD_CLOCK_LIZARD markers, on the monsters that a lock keeps in the Extra Deck.
Effect addLizardCheck(Card c);
Effect createTempLizardCheck(Card c, Filter forbidden = {}, const LizardCheck& check = {});
Effect addTempLizardCheck(Card c, Player player, Filter forbidden = {},
                          const LizardCheck& check = {});
// addTempLizardCheck as the part of a Cost::AND that follows Cost::SummonFromExtraOnly.
Callback LizardCheckCost(Filter forbidden = {});
Effect createContinuousLizardCheck(Card c, Location range, Filter forbidden = {},
                                   const LizardCheck& check = {});
Effect addContinuousLizardCheck(Card c, Location range, Filter forbidden = {},
                                const LizardCheck& check = {});
// The kNegatesTraps marker, while the card is in that place.
void DoubleSnareValidity(Card c, Location range, EffectFlag property = EFFECT_FLAG_NONE);

}  // namespace aux

namespace step {

// A kind of monster: one that has each of the traits that are given.
struct Traits {
  CardType type = TYPE_NONE;
  Attribute attribute = ATTRIBUTE_NONE;
  Race race = RACE_NONE;
  std::optional<Archetype> archetype = {};
};
// This turn, no Special Summons from the Extra Deck except of that kind, with the CARD_CLOCK_LIZARD
// marker, which goes by printed data. Any other lock is LockSpecialSummons with
// aux::addTempLizardCheck.
Effect LockExtraDeckExcept(const Call& call, const Traits& allowed,
                           StringId description = STRING_NONE,
                           EffectFlag property = EFFECT_FLAG_NONE);

}  // namespace step

// ======== Equips

// The codes under which a monster publishes that it equips cards to itself, or itself to another.
inline constexpr Passcode kEquipsOthers = 89785779;
inline constexpr Passcode kEquipsItself = 75402014;

// How a card `c` carries out its equip with `other`: a function or lambda of these parameters,
// `&Card::EquipByEffectAndLimitRegister` or `aux::EquipAndLimitRegister`.
struct EquipAction {
  EquipAction() = default;
  EquipAction(bool (*action)(Card c, Effect e, Player tp, Card other)) : run(action) {}
  EquipAction(bool (Card::*action)(Effect, Player, Card) const) : run(action) {}
  template <class F>
  requires std::is_invocable_v<F, Card, Effect, Player, Card> EquipAction(F action)
      : run(std::move(action)) {}

  std::function<void(Card, Effect, Player, Card)> run;
};

struct EquipAbility {
  std::function<bool(Effect)> condition = {};
  std::function<bool(Card other, Card c, Player tp)> accepts = {};
  EquipAction equip = {};
  EffectFlag property = EFFECT_FLAG_NONE;
  ResetFlags reset = RESET_NONE;
  int reset_count = 1;
};

struct SelfEquipOptions {
  Passcode flag = 0;    // put on the monster
  bool face_up = true;  // as in Duel::Equip
};

namespace aux {

// Publish the ability of the card's own equip effect, and take over that effect's label object.
void AddEREquipLimit(Card c, Effect linked, const EquipAbility& ability);  // kEquipsOthers
void AddZWEquipLimit(Card c, Effect linked, const EquipAbility& ability);  // kEquipsItself
// An equip limit: on that monster, while the equip card holds that private limit effect.
Callback ZWEquipLimit(Card monster, Effect private_limit);
// Equips `c` to the monster by `e`, a linked effect of AddZWEquipLimit. False when that fails.
bool EquipAndLimitRegister(Card c, Effect e, Player tp, Card monster);
bool EquipAndLimitRegister(Card c, Effect e, Player tp, Card monster,
                           const SelfEquipOptions& options);
// Whether `e` can take control of the monster by equipping its card to it.
bool CheckStealEquip(Card monster, Effect e, Player tp);

void AddAttractionEquipProc(Card c);
// The card is equipped to its player's own monster (true), or to the opponent's (false).
Callback AttractionEquipCon(bool own);
void AddAmazementQuickEquipEffect(Card c, Passcode id);

}  // namespace aux

// The Attraction Traps' activation, and the Amazement monsters' effect that moves such a Trap.
namespace AA {
bool eqtgfilter(Card monster, Player tp);
bool eqtg(const Call& call);
bool eqlim(Effect e, Card monster);
void eqop(const Call& call);
bool eqsfilter(Card trap, Player tp);
bool eqmfilter(Card monster, Player tp);
bool qeqetg(const Call& call);
void qeqeop(const Call& call);
}  // namespace AA

// Equipping a monster from the Graveyard; from either one under EFFECT_CYBERDARK_WORLD.
namespace Cyberdark {
using PlayerFilter = std::function<bool(Card, Player)>;
struct Mode {
  bool targets = false;
  bool mandatory = false;
};
PlayerFilter EquipFilter(Filter filter = {});
Callback EquipTarget(Filter filter, Mode mode = {});
Callback EquipOperation(Filter filter, EquipAction equip, Mode mode = {});
Callback EquipTarget_TG(PlayerFilter filter, bool mandatory);
Callback EquipTarget_NTG(PlayerFilter filter, bool mandatory);
Callback EquipOperation_TG(PlayerFilter filter, EquipAction equip);
Callback EquipOperation_NTG(PlayerFilter filter, EquipAction equip);
}  // namespace Cyberdark

// ======== Summon procedures, limits and records

// A summon to the opponent's field by Tributing their monsters.
struct LavaProcedure {
  int tributes = 1;
  Position position = POS_FACEUP;
  Filter filter = {};  // any monster, when not given
  int value = 0;       // added to SUMMON_TYPE_SPECIAL
  StringId description = STRING_NONE;
};

namespace aux {

Filter MaleficUniqueFilter(Card c);  // for SetUniqueOnField
// By banishing the card `code` from those places; a code of 0 is any Malefic card.
// `also` is a further condition, (Effect, Card).
void AddMaleficSummonProcedure(Card c, Passcode code, Location places, Callback also = {});
bool MaleficSummonFilter(Card c, Passcode code);
bool MaleficSummonSubstitute(Card c, Player tp);
Callback MaleficSummonCondition(Passcode code, Location places, Callback also = {});
Callback MaleficSummonTarget(Passcode code, Location places);
void MaleficSummonOperation(const Call& call);

Effect AddLavaProcedure(Card c, const LavaProcedure& procedure = {});
bool LavaCheck(const Group& tributes, Player tp);
Callback LavaCondition(int tributes, Filter filter);
Callback LavaTarget(int tributes, Filter filter);
void LavaOperation(const Call& call);

// The procedure to the opponent's field, then the one to your own.
std::pair<Effect, Effect> AddKaijuProcedure(Card c);
bool KaijuCondition(Effect e, Card c);

// Values of EFFECT_SPSUMMON_CONDITION.
bool EvilHeroLimit(Effect e, Effect summoning, Player player, SummonType type);
bool FossilLimit(Effect e, Effect summoning);

// Starts the duel's record behind Card::IsReincarnationSummoned.
void EnableCheckReincarnation(Card c);
bool ReincarnationCheckTarget(Effect e, Card c);
bool ReincarnationRitualFilter(Card material, Card ritual, Passcode name, Player tp);
void ReincarnationCheckValue(Effect e, Card summoned);

}  // namespace aux

namespace Infernoid {
void RegisterSummonProcedure(Card c, int monsters_to_banish);
}

// ======== Effect makers

// What a Neos Fusion Monster adds to its return in the End Phase.
struct NeosReturn {
  Category category = CATEGORY_NONE;
  Callback declare = {};  // (Call), after the return was declared; never in a probe
  Callback then = {};     // (Call), once the card is in the Extra Deck
  Effect label_object = {};
};

// The own effect of a Runick Quick-Play Spell, for Effect::CreateMysteruneQPEffect.
struct RunickEffect {
  Category category = CATEGORY_NONE;
  Callback target = {};
  Callback operation = {};  // answers whether it was carried out
  Callback banish = 0;      // how many cards of the opposing Deck: a number, or (Call)
  EffectFlag property = EFFECT_FLAG_NONE;
};

namespace aux {

void EnableNeosReturn(Card c, const NeosReturn& extra = {});
bool NeosReturnCondition1(Effect e);  // the return is forced
bool NeosReturnCondition2(Effect e);  // it is optional
Callback NeosReturnTarget(Callback declare = {});
bool NeosReturnSubstituteFilter(Card c);
Callback NeosReturnOperation(Callback then = {});

// The optional destruction that CARD_LABRYNTH_LABYRINTH adds to the end of the Trap's operation.
void WelcomeLabrynthTrapDestroyOperation(const Call& call);

}  // namespace aux

namespace Ursarctic {
Effect CreateSpSummonQuickEffect(Card c, Passcode id);
void AddSpSummonQuickEffect(Card c, Passcode id);
}  // namespace Ursarctic

namespace Vernusylph {
struct Outcome {
  Outcome(bool proceed, Passcode excluded = 0) : proceed(proceed), excluded(excluded) {}
  bool proceed;       // to the optional summon
  Passcode excluded;  // a name that it may not summon
};
struct OwnEffect {
  int description = 0;  // also the slot of the count limit
  Category category = CATEGORY_NONE;
  Callback target = {};
  std::function<Outcome(const Call&)> operation = {};
};
Effect CreateSpSummonEffect(Card c, Passcode id, const OwnEffect& own);
void AddSpSummonEffect(Card c, Passcode id, const OwnEffect& own);
}  // namespace Vernusylph

namespace Arcana {
int TossCoin(Player tp);  // chosen, under CARD_LIGHT_BARRIER
void RegisterCoinResult(Card c, int coin);
std::optional<int> GetCoinResult(Card c);
bool SetCoinResult(Card c, int coin);
}  // namespace Arcana

// ======== Costs

struct IceBarrierCost {
  Filter filter = {};
  bool discard = true;  // false sends the cards to the Graveyard without discarding them
  int min = 1;
  int max = 0;  // 0: as min
};

namespace aux {
bool IceBarrierDiscardFilter(Card c, Player tp);
GroupCheck IceBarrierDiscardGroup(Player tp, int min);
// Paid from the hand, but for one EFFECT_ICEBARRIER_REPLACE card. Answers how many cards it moved.
Callback IceBarrierDiscardCost(const IceBarrierCost& cost = {});
}  // namespace aux

namespace Witchcrafter {
bool DiscardCost(const Call& call);  // a Spell
bool TributeAndDiscardCost(const Call& call);
// The caller adds the range, the count limit, a condition (Effect) and an operation (Effect).
Effect CreateCostReplaceEffect(Card c);
}  // namespace Witchcrafter

namespace SForce {
bool BanishCost(const Call& call);
// The card is in the column of a face-up S-Force monster of the effect's player.
bool ColumnTarget(Effect e, Card card);
}  // namespace SForce

namespace Drytron {
// The card registers an ACTIVITY_SPSUMMON counter under its passcode.
bool TributeCost(const Call& call);
}  // namespace Drytron

// This card and another from the hand, together.
namespace DragonRuler {
Callback SelfDiscardToGraveCost(Attribute attribute);
Callback SelfDiscardCost(Attribute attribute);  // the other may also be any Dragon
}  // namespace DragonRuler

// The replacements of the turn player's normal draw made in the current Draw Phase, which every
// card that replaces the normal draw shares: a card that sets a replacement up writes `max` (the
// draw count) and starts `count`; each further replacement adds 1 to `count` and does nothing once
// it exceeds `max`.
struct DrawReplacements {
  int count = 0;
  int max = 0;
};
