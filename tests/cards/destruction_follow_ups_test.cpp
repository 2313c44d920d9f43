/*
 * Places cards by passcode on a fresh Board, plays them through and checks what a destruction
 * leads to: a draw, a change of control, a negation, an equip. Where a condition is needed to
 * activate, the tests usually ask CanActivate with that condition missing, then supply it and
 * resolve. Meanwhile changes the board after activation and before resolution, so the outcome
 * shows what still has to hold at that point. Some loop flags pass either the real card or an
 * empty Card() to the same script, and the expectations follow the flag.
 */
#include "board.h"

namespace {

// A spent Spell also lies in the Graveyard, so the place alone proves nothing and the reason is
// checked too.
bool Destroyed(Card c) { return c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_DESTROY); }

TEST(DestructionFollowUps, EveryFourFogCountersDrawACard) {
  struct Case {
    int counters;
    bool indestructible;
    int drawn;
  };
  // One card for each full four counters: 4 / 4 = 1, 7 / 4 = 1, 8 / 4 = 2. A monster that survives
  // gives no card, whatever its counters.
  for (auto [counters, indestructible, drawn] :
       {Case{4, false, 1}, {7, false, 1}, {8, false, 2}, {8, true, 0}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 19980975);
    Card monster = board.Place(opponent, LOCATION_MZONE);
    // Three counters are one short, so activation is refused; the second call brings the total to
    // the case's number, for example 3 + 5 = 8.
    monster.AddCounter(COUNTER_FOG, 3);
    EXPECT_FALSE(board.CanActivate(spell));
    monster.AddCounter(COUNTER_FOG, counters - 3);
    if (indestructible) board.Affect(monster, EFFECT_INDESTRUCTABLE_EFFECT, 1);
    // My own draw ban must block the activation and is lifted before it, while the opponent's
    // stays in force through the resolution.
    Effect no_draw = board.Affect(me, EFFECT_CANNOT_DRAW);
    board.Affect(opponent, EFFECT_CANNOT_DRAW);  // which is no matter
    EXPECT_FALSE(board.CanActivate(spell));
    no_draw.Reset();
    board.Activate(spell).Resolve();
    // The Spell was the one card put in the hand and has left it, so what the hand holds now was
    // drawn.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), drawn) << counters;
  }
}

TEST(DestructionFollowUps, TheGiftTakesTheZoneOfTheDestroyedMonster) {
  for (bool escapes : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 25774450);
    Card gift = board.Place(me, LOCATION_MZONE);
    board.Place(me, LOCATION_MZONE);  // kept
    // All five main zones are taken, so the gift has room there only once the chosen monster has
    // left. In the escape run that zone is free as well, yet the gift must stay, since nothing was
    // destroyed.
    Group row = board.Fill(opponent, LOCATION_MZONE, 5);
    board.Place(opponent, LOCATION_EMZONE, {.type = TYPE_FUSION});
    board.Activate(spell)
        .Offering({row[0], row[1], row[2], row[3], row[4]})
        .Choose(row[2])
        .By(me)
        .Choose(gift)
        .Meanwhile([&] { Duel::SendtoHand(escapes ? row[2] : Card(), REASON_EFFECT); })
        .Resolve();
    // The turn ends first, so a change of control that lasted only for the turn would fail the
    // check on the gift.
    board.EndTurn().Resolve();
    EXPECT_EQ(Destroyed(row[2]), !escapes);
    EXPECT_EQ(gift.IsControler(opponent), !escapes);
  }
}

TEST(DestructionFollowUps, DestroyingYourMonsterNegatesForTheTurn) {
  for (bool stolen : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 26116996);
    // Two are placed so that one is still mine after the other is destroyed or taken; the later
    // refusal of the copy then cannot come from having no monster to choose.
    Card mine = board.Fill(me, LOCATION_MZONE, 2)[0];
    board.Place(opponent, LOCATION_MZONE);
    EXPECT_FALSE(board.CanActivate(trap));
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    // If my monster changes sides before the trap resolves, it is not destroyed, and without that
    // destruction the other target keeps its effects.
    board.Activate(trap)
        .Choose({mine, theirs})
        .Meanwhile([&] { Duel::GetControl(stolen ? mine : Card(), opponent); })
        .NeverOffering(trap)
        .Resolve();
    EXPECT_EQ(Destroyed(mine), !stolen);
    EXPECT_EQ(theirs.IsDisabled(), !stolen);
    Card copy = board.Place(me, LOCATION_SZONE, 26116996);
    board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    EXPECT_FALSE(board.CanActivate(copy));  // once per turn by name
    board.EndTurn().Resolve();
    EXPECT_FALSE(theirs.IsDisabled());
  }
}

TEST(DestructionFollowUps, OnlyTheSetTrapNegatesForGoodWhenLost) {
  Board board;
  Card held = board.Place(me, LOCATION_HAND, 26116996);
  Card set = board.Place(me, LOCATION_SZONE, 26116996);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // The held copy has to go first: once the set one has used its effect, a missing offer could be
  // put down to the once-a-turn limit instead of to the hand.
  board.Destroy(opponent, held).NeverOffering(held).Resolve();
  board.Destroy(opponent, set).Trigger(set, 1).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(theirs.IsDisabled());
}

TEST(DestructionFollowUps, TheLostTrapNegatesOnlyAFaceupCardAndOnceATurn) {
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, 26116996);
  Card second = board.Place(me, LOCATION_SZONE, 26116996);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Destroy(opponent, first)
      .Trigger(first, 1)
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again, the monster would show a negation applied while it was face-down. It
  // also gives the second trap a valid card, so only the spent use of the turn keeps that trap
  // from being offered.
  board.ChangePosition(opponent, theirs, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(theirs.IsDisabled());
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
}

TEST(DestructionFollowUps, TheGapAtResolutionBoundsEitherMode) {
  for (int mode : {0, 1}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 26357901);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    Card fallen = board.Place(me, LOCATION_GRAVE, {.attack = 1000});
    board.Place(opponent, LOCATION_MZONE, {.attack = 1001});
    board.Place(me, LOCATION_GRAVE, {.attack = 1001});
    EXPECT_FALSE(board.CanActivate(spell));
    // The opponent still has 8000, so the gap is 2000 at activation and 8000 - 7000 = 1000 at
    // resolution. The cards with 1001 ATK fit the first gap but not the second, and the one with
    // 1000 just fits. With equal Life Points, as before this line, even a monster with 0 ATK is
    // not enough to activate.
    Duel::SetLP(me, 6000);
    board.Activate(spell)
        .Option(mode)
        .Inspect([&] {
          EXPECT_EQ(spell.GetActivateEffect().GetCategory(),
                    mode == 0 ? CATEGORY_DESTROY : CATEGORY_SPECIAL_SUMMON);
        })
        .Meanwhile([] { Duel::SetLP(me, 7000); })
        .Resolve();
    EXPECT_EQ(Destroyed(theirs), mode == 0);
    EXPECT_EQ(fallen.IsOnField(), mode == 1);
  }
}

TEST(DestructionFollowUps, TheAdventurerEquipsOnlyAfterADestruction) {
  enum Case { kEquips, kIndestructible, kNoZone };
  for (Case c : {kEquips, kIndestructible, kNoZone}) {
    const Plain gear = {.type = TYPE_SPELL | TYPE_EQUIP};
    bool indestructible = c == kIndestructible;
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 27623932);
    // The trap, these three and the worn equip fill all five zones, and the trap still holds its
    // own while it resolves, so nothing can be equipped.
    if (c == kNoZone) board.Fill(me, LOCATION_SZONE, 3, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card champion = board.Place(me, LOCATION_MZONE, {.attack = 2000});
    Card worn = board.Equip(board.Place(me, LOCATION_SZONE, gear), champion);
    Card held = board.Place(me, LOCATION_HAND, gear);
    Card buried = board.Place(me, LOCATION_GRAVE, gear);
    Card unlisted = board.Place(me, LOCATION_HAND, gear);
    for (Card equip : {worn, held, buried}) equip.GetMetatable().listed_names = {TOKEN_ADVENTURER};
    // The unlisted card gets the same equip limit as the others, so its missing name is all that
    // keeps it out of the offer. The worn one has the name but is already on the field.
    for (Card equip : {held, buried, unlisted}) board.Affect(equip, EFFECT_EQUIP_LIMIT, 1);
    // The monster with 2000 ATK falls and the one with 2001 stays, so the bound is inclusive.
    Card equal = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    Card stronger = board.Place(opponent, LOCATION_MZONE, {.attack = 2001});
    if (indestructible) board.Affect(equal, EFFECT_INDESTRUCTABLE_EFFECT, 1);
    EXPECT_FALSE(board.CanActivate(trap));
    Card token = board.Place(me, LOCATION_MZONE, TOKEN_ADVENTURER);
    // The two runs without an equip script no answer at all; the expectations below then check
    // that nothing was attached.
    Play play = board.Activate(trap);
    (c != kEquips ? play : play.Yes().Offering({held, buried}).Choose(buried).Choose(token))
        .Resolve();
    EXPECT_TRUE(stronger.IsOnField());
    EXPECT_EQ(equal.IsOnField(), indestructible);
    EXPECT_EQ(buried.GetEquipTarget(), c == kEquips ? token : Card());
    if (c != kEquips) continue;
    Card copy = board.Place(me, LOCATION_SZONE, 27623932);
    board.Place(opponent, LOCATION_MZONE);
    EXPECT_FALSE(board.CanActivate(copy));  // one card of the name a turn
  }
}

TEST(DestructionFollowUps, TheDragonMustReachTheHand) {
  for (CardType type : {TYPE_NORMAL, TYPE_SYNCHRO}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 28596933);
    Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON, .level = 4});
    EXPECT_FALSE(board.CanActivate(spell));
    // Level 5 meets the condition that Level 4 failed. A Synchro Monster returns to the Extra Deck
    // instead of the hand, so it leaves the field as well but must not lead to the destruction.
    Card dragon = board.Place(me, LOCATION_MZONE, {.type = type, .race = RACE_DRAGON, .level = 5});
    board.Activate(spell).Resolve();
    EXPECT_FALSE(dragon.IsOnField());
    EXPECT_EQ(Destroyed(theirs), type == TYPE_NORMAL);
    EXPECT_FALSE(Destroyed(spell));
  }
}

TEST(DestructionFollowUps, TheMonstersFallWithOrWithoutTheWeapon) {
  for (bool gone : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 29228350);
    Card set = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
    // A weapon on some other monster does not count; the trap asks for a bearer with the code
    // given below.
    board.Equip(board.Place(me, LOCATION_SZONE, 48568432), board.Place(me, LOCATION_MZONE));
    EXPECT_FALSE(board.CanActivate(trap));
    Card bearer = board.Place(me, LOCATION_MZONE, {.code = 12079734});
    // the weapon may be the opponent's, as long as the bearer is mine
    Card weapon = board.Equip(board.Place(gone ? me : opponent, LOCATION_SZONE, 48568432), bearer);
    board.Activate(trap)
        .Meanwhile([&] { Duel::SendtoHand(gone ? weapon : Card(), REASON_EFFECT); })
        .Resolve();
    // With the weapon back in the hand before resolution, the opponent's monster is destroyed all
    // the same, even though it is face-down.
    EXPECT_EQ(weapon.GetLocation(), gone ? LOCATION_HAND : LOCATION_GRAVE);
    EXPECT_TRUE(Destroyed(set));
  }
}

}  // namespace
