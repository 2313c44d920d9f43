/*
 * Plays Spells through two other cards: one, in the hand, uses a Spell from the opponent's
 * Graveyard, the other equips an Equip Spell from its player's own Graveyard. Each case lays out a
 * fresh Board, asks CanActivate where legality matters, then activates, makes any choices and
 * resolves before checking where the cards ended up. Cards placed between two CanActivate checks
 * isolate the one condition that changes the answer. Meanwhile alters the field after activation
 * but before resolution, so conditions met at first can fail later.
 */
#include "board.h"

namespace {

constexpr Passcode kCopier = 24096228;
constexpr Passcode kLender = 25067275;

Card InTheirGrave(Board& board, CardType kind) {
  Card spell = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL | kind});
  // An Equip Spell gets its activation from the equip procedure; the other kinds need a bare one,
  // or there would be nothing to use.
  if (kind == TYPE_EQUIP) {
    aux::AddEquipProcedure(spell);
  } else {
    Activation(spell).Register();
  }
  return spell;
}

TEST(SpellReuse, ACopiedSpellChoosesItsOwnTargetsAndLeavesTheCopierAsItWas) {
  Board board;
  Card copier = board.Place(me, LOCATION_HAND, kCopier);
  Card spell = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
  Activation(spell)
      .SetCost(Cost::PayLP(500))
      .Does(action::DestroyTarget(Theirs(LOCATION_MZONE)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .Register();
  // Targets are already there, so the refusal below comes from the hand: its other card is no
  // Spell to discard.
  Group monsters = board.Fill(opponent, LOCATION_MZONE, 2);
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(copier));
  Card fodder = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Effect activation = copier.GetActivateEffect();
  // Read before the activation, so that the damage step flag of the used Spell would show up as a
  // difference afterwards.
  EffectFlag property = activation.GetProperty();
  board.Activate(copier).Choose(monsters[1]).Resolve();
  EXPECT_TRUE(fodder.IsReason(REASON_DISCARD));
  // 8000 - 500: the used Spell's cost is paid too.
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_TRUE(monsters.Filter(&Card::IsOnField).Equal(monsters[0]));
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(spell.IsRelateToEffect(spell.GetActivateEffect()));
  EXPECT_EQ(activation.GetCategory(), CATEGORY_NONE);
  EXPECT_EQ(activation.GetProperty(), property);
}

TEST(SpellReuse, ALastingSpellStaysOnYourFieldIfItHasAZone) {
  for (CardType kind : {TYPE_CONTINUOUS, TYPE_EQUIP, TYPE_FIELD}) {
    for (int taken : {3, 4}) {
      Board board;
      Card copier = board.Place(me, LOCATION_HAND, kCopier);
      board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
      board.Fill(me, LOCATION_SZONE, taken, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
      Card monster = board.Place(me, LOCATION_MZONE);
      Card spell = InTheirGrave(board, kind);
      // The copier takes a zone itself while it resolves: 3 taken + 1 leaves the fifth for the
      // Spell, 4 + 1 leaves none. A Field Spell goes to its own zone and fits either way.
      bool fits = taken == 3 || kind == TYPE_FIELD;
      ASSERT_EQ(board.CanActivate(copier), fits);
      if (!fits) continue;
      board.Activate(copier).Resolve();
      EXPECT_TRUE(spell.IsOnField() && spell.IsFaceup() && spell.IsControler(me));
      EXPECT_EQ(spell.IsLocation(LOCATION_FZONE), kind == TYPE_FIELD);
      EXPECT_EQ(monster.HasEquipCard(), kind == TYPE_EQUIP);
    }
  }
}

TEST(SpellReuse, ASpellThatMustStayIsNotUsedWhenNoZoneIsLeftAtResolution) {
  for (bool remains : {false, true}) {
    Board board;
    Card copier = board.Place(me, LOCATION_HAND, kCopier);
    board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    board.Fill(me, LOCATION_SZONE, 3, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card spell = board.Place(opponent, LOCATION_GRAVE,
                             {.type = remains ? TYPE_SPELL : TYPE_SPELL | TYPE_CONTINUOUS});
    Activation(spell).SetCost(Cost::PayLP(500)).Register();
    if (remains) SingleEffect(spell, EFFECT_REMAIN_FIELD).RegisterOn(spell);
    board.Activate(copier)
        .Meanwhile([&] { board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}); })
        .Resolve();
    // The 500 LP cost is not paid either, as the zone is missing before the Spell is used.
    EXPECT_EQ(Duel::GetLP(me), 8000) << remains;
    EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE)) << remains;
  }
}

TEST(SpellReuse, ARankUpSpellRunsAsTheCopiersEffectAfterItsOwnCost) {
  Board board;
  Card copier = board.Place(me, LOCATION_HAND, kCopier);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Card spell =
      board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_RANK_UP_MAGIC}});
  std::vector<Card> handlers;
  auto note = [&](const Call& call) {
    // Probes only ask whether the effect could be used; recording them would add handlers that
    // never ran.
    if (!call.IsProbe()) handlers.push_back(call.Handler());
    return true;
  };
  Activation(spell).SetCost(note).SetTarget(note).SetOperation(note).Register();
  board.Activate(copier).Resolve();
  // In order: cost, target, operation. Only the cost runs with the Spell itself as handler.
  EXPECT_EQ(handlers, (std::vector{spell, copier, copier}));
}

TEST(SpellReuse, AnEquipSpellIsLentUntilTheEndPhaseAtThePriceOfSpecialSummons) {
  Board board;
  Card lender = board.Place(me, LOCATION_HAND, kLender);
  Card equip = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_EQUIP});
  aux::AddEquipProcedure(equip, [](Card c) { return c.IsRace(RACE_FISH); });
  // Not a Fish, so the equip filter leaves no legal pair until the opponent's Fish arrives.
  Card warrior = board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(lender));
  Card fish = board.Place(opponent, LOCATION_MZONE, {.race = RACE_FISH});
  board.Activate(lender).Resolve();
  EXPECT_EQ(equip.GetEquipTarget(), fish);
  EXPECT_TRUE(equip.IsControler(me));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, warrior));
  // A usable Equip Spell in the Graveyard again, so the refusal below is due to the turn limit and
  // not to a lack of targets.
  Card other = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_EQUIP});
  aux::AddEquipProcedure(other);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kLender)));  // one a turn
  board.EndTurn().Resolve();
  EXPECT_TRUE(equip.IsReason(REASON_DESTROY) && equip.IsReason(REASON_EFFECT));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, warrior));
}

TEST(SpellReuse, NothingIsEquippedWhenEitherTargetIsGone) {
  for (bool equip_leaves : {false, true}) {
    Board board;
    Card lender = board.Place(me, LOCATION_HAND, kLender);
    Card equip = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_EQUIP});
    aux::AddEquipProcedure(equip);
    Card monster = board.Place(me, LOCATION_MZONE);
    board.Activate(lender)
        .Meanwhile([&] { Duel::Remove(equip_leaves ? equip : monster, POS_FACEUP, REASON_EFFECT); })
        .Resolve();
    EXPECT_FALSE(equip.IsOnField());
  }
}

}  // namespace
