/*
 * Checks Xyz monsters whose effects mostly follow an event, such as a battle won, a Special Summon
 * or leaving the field, along with some activated ones. Each test sets up a Board, causes the
 * event, names with Trigger the card expected to react, or with NeverOffering the one that must
 * not, and resolves the chain before reading the results. Inspect looks at what a link declares
 * while the chain is still open, and Meanwhile alters the duel before it resolves. Turn limits are
 * checked by supplying fresh materials or targets before a refusal is expected.
 */
#include "xyz_fixture.h"

namespace {

// On the field this is a Set monster, which costs its owner no battle damage when attacked; among
// banished cards it marks one banished face-down.
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};

TEST(XyzTriggers, EachIsSummonedOnlyWithItsMaterials) {
  // The fields are code, Level, number of materials, race and attribute. RACE_NONE only fills the
  // race's place so that ATTRIBUTE_WIND can follow.
  const XyzRecipe recipes[] = {{13030280, 5, 3},
                               {15185344, 3, 2},
                               {15778492, 4, 2, RACE_MACHINE},
                               {16699558, 8, 2, RACE_DRAGON},
                               {17856505, 6, 2, RACE_ZOMBIE},
                               {22653490, 4, 2, RACE_NONE, ATTRIBUTE_WIND},
                               {23454876, 5, 3},
                               {29423048, 4, 2}};
  for (const XyzRecipe& recipe : recipes) ExpectSummonedOnlyBy(recipe);
}

TEST(XyzTriggers, OnlyTheFirstLostBattleOfATurnIsSurvived) {
  Board board({.turn_player = opponent});
  // No material is attached, so the protection must work without any.
  Card xyz = PlaceXyz(board, 13030280, 0);
  Group attackers = board.Fill(opponent, LOCATION_MZONE, 2, {.attack = 3000});
  board.Attack(attackers[0], xyz).Resolve();
  EXPECT_TRUE(xyz.IsOnField());
  board.Attack(attackers[1], xyz).Resolve();
  EXPECT_FALSE(xyz.IsOnField());
}

TEST(XyzTriggers, TheNamedMaterialBanishesTheLoserForDamage) {
  struct Case {
    bool named, grave_guarded;
  };
  // The first entry names Case so that the plain braces after it convert to the same type. The
  // passes are: named material, other material, and named material with banishing from the
  // Graveyard prevented.
  for (auto [named, grave_guarded] : {Case{true, false}, {false, false}, {true, true}}) {
    Board board;
    Card xyz = PlaceXyz(board, 13030280, 0);
    board.Attach(xyz, named ? 77631175 : 51960178);
    // The loser is Set, so the battle itself deals no damage and a change in Life Points must come
    // from the effect.
    Card loser = board.Place(opponent, LOCATION_MZONE, {.attack = 1500}, kSet);
    if (grave_guarded) board.Affect(opponent, CARD_SPIRIT_ELIMINATION);
    bool works = named && !grave_guarded;
    Play play = board.Attack(xyz, loser);
    (works ? play.Trigger(xyz) : play.NeverOffering(xyz)).Resolve();
    EXPECT_EQ(loser.IsLocation(LOCATION_REMOVED), works);
    // The damage equals the loser's attack: 8000 - 1500 = 6500.
    EXPECT_EQ(Duel::GetLP(opponent), works ? 6500 : 8000);
  }
}

// The destroyed attacker's own trigger takes it back to the hand as its cost before the Xyz's link
// is activated: the monster in the hand is not the one destroyed, and is neither banished nor
// burnt.
TEST(XyzTriggers, TheNamedMaterialBanishesNoLoserThatMovedOnBeforeItsLink) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, 13030280, 0);
  board.Attach(xyz, 77631175);
  // With 100 ATK the attacker loses the battle it starts, which sets off its own trigger.
  Card loser = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 100});
  board.MovesItselfOn(loser, EVENT_BATTLE_DESTROYED, Cost::SelfToHand);
  board.Attack(loser, xyz).Trigger(loser).NeverOffering(xyz).Resolve();
  EXPECT_TRUE(loser.IsLocation(LOCATION_HAND));
}

TEST(XyzTriggers, OneSmallBeastServesAsMaterialOnceATurn) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, 15185344);
  Card copy = board.Place(me, LOCATION_EXTRA, 15185344);
  // 2100 ATK is just above the limit and 2000 just meets it, so the summon is refused until the
  // second Beast arrives.
  board.Place(me, LOCATION_MZONE, {.race = RACE_BEAST, .attack = 2100});
  EXPECT_FALSE(board.CanSpecialSummon(xyz));
  Card beast = board.Place(me, LOCATION_MZONE, {.race = RACE_BEAST, .attack = 2000});
  board.SpecialSummon(xyz).Choose(beast).Resolve();
  EXPECT_EQ(beast.GetOverlayTarget(), xyz);
  Card another = board.Place(me, LOCATION_MZONE, {.race = RACE_BEAST});
  // Another small Beast is there, but the first copy's summon already used the turn's allowance,
  // which the two copies share.
  EXPECT_FALSE(board.CanSpecialSummon(copy));
  // Two turn ends bring play back to me, with the allowance restored.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // The first copy is a small Beast too, but cannot be material.
  board.SpecialSummon(copy).Offering({another}).Choose(another).Resolve();
}

TEST(XyzTriggers, TwoWinsRaiseAttackAndTheThirdDrawsThree) {
  Board board;
  Card xyz = PlaceXyz(board, 15185344, 0);
  // Two extra attacks make three in one Battle Phase, one for each monster of the opponent.
  board.Affect(xyz, EFFECT_EXTRA_ATTACK, 2);
  Group losers = board.Fill(opponent, LOCATION_MZONE, 3);
  board.Attack(xyz, losers[0]).Resolve();
  // Attack goes from 1800 to 2200 after the first win and to 2800 after the second. The third win
  // adds nothing: the Xyz goes back to the Extra Deck and its player draws three.
  EXPECT_EQ(xyz.GetAttack(), 1800 + 400);
  board.Attack(xyz, losers[1]).Resolve();
  EXPECT_EQ(xyz.GetAttack(), 1800 + 400 + 600);
  board.Attack(xyz, losers[2]).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_EXTRA));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 3);
}

// Its counter and its gain name no player in what they declare, whoever wins.
TEST(XyzTriggers, TheWinnersCounterAndGainDeclareNoPlayer) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, 15185344, 0, opponent);
  board.Attack(xyz, board.Place(me, LOCATION_MZONE))
      .Inspect([&] {
        for (Category category : {CATEGORY_COUNTER, CATEGORY_ATKCHANGE}) {
          std::optional<OperationInfo> info = Duel::GetOperationInfo(1, category);
          // A fatal assertion inside a lambda leaves only the lambda, but that is enough to
          // protect the reads of info below.
          ASSERT_TRUE(info.has_value());
          EXPECT_TRUE(info->cards.Equal(xyz));
          EXPECT_EQ(info->player, PLAYER_0);
        }
        EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_ATKCHANGE)->param, 400);
      })
      .Resolve();
  EXPECT_EQ(xyz.GetAttack(), 1800 + 400);
  // Negating the Xyz afterwards must not take back attack it has already gained.
  board.Do(me, [&](const Call& call) { xyz.NegateEffects(call.Handler()); }).Resolve();
  EXPECT_EQ(xyz.GetAttack(), 1800 + 400);
}

TEST(XyzTriggers, AWinnerThatLeftAndReturnedCountsNothing) {
  Board board;
  Card xyz = PlaceXyz(board, 15185344, 0);
  board.Attack(xyz, board.Place(opponent, LOCATION_MZONE))
      .Meanwhile([&] {
        // The temporary banishment is what ReturnToField undoes. The card comes back before the
        // link resolves, yet it no longer counts as the monster that won.
        Duel::Remove(xyz, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
        Duel::ReturnToField(xyz);
      })
      .Resolve();
  EXPECT_EQ(xyz.GetCounter(CounterKind{0x21c}), 0);
  EXPECT_EQ(xyz.GetAttack(), 1800);
}

TEST(XyzTriggers, AnySpecialSummonStandsTheDefendersUp) {
  Board board;
  Card xyz = board.Place(me, LOCATION_GRAVE, 15778492);
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{}, kSet);
  Card mine = board.Place(me, LOCATION_MZONE, Plain{}, kSet);
  // Summoned from the Graveyard by an effect, not by Xyz Summon, it still triggers.
  board.SummonByEffect(xyz).Trigger(xyz).Resolve();
  EXPECT_TRUE(theirs.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_TRUE(mine.IsFacedown());
}

TEST(XyzTriggers, AnotherMachineXyzLendsItsNameUntilTheEndPhase) {
  for (bool same_name : {false, true}) {
    Board board;
    Card xyz = PlaceXyz(board, 15778492);
    Card machine = same_name
                       ? board.Place(me, LOCATION_EXTRA, 15778492)
                       : board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .race = RACE_MACHINE});
    EXPECT_FALSE(board.CanActivate(xyz));
    // The effect was refused a moment ago; a card in the opponent's Graveyard is what allows it.
    board.Place(opponent, LOCATION_GRAVE);
    Play play = board.Activate(xyz);
    (same_name ? play : play.Yes()).Resolve();
    EXPECT_TRUE(machine.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(xyz.GetCode(), machine.GetCode());
    board.EndTurn().Resolve();
    EXPECT_EQ(xyz.GetCode(), 15778492);
    // The message is shown only when the player agreed to take the name.
    EXPECT_EQ(board.WasHinted(HINT_OPSELECTED, aux::Stringid(15778492, 4)), !same_name);
  }
}

TEST(XyzTriggers, OnlyAnXyzSummonNegatesTheOpponentsField) {
  Board board;
  Card monster = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card revived = board.Place(me, LOCATION_GRAVE, 16699558);
  // Revived by an effect, this copy must not trigger; only the proper Xyz Summon below does.
  board.SummonByEffect(revived).NeverOffering(revived).Resolve();
  Card xyz = board.Place(me, LOCATION_EXTRA, 16699558);
  Group dragons = board.Fill(me, LOCATION_MZONE, 2, {.race = RACE_DRAGON, .level = 8});
  board.SpecialSummon(xyz).Choose(dragons).Trigger(xyz).Resolve();
  // The negation is read after the turn has ended, so it must last beyond it.
  board.EndTurn().Resolve();
  EXPECT_TRUE(monster.IsDisabled() && spell.IsDisabled());
  EXPECT_FALSE(revived.IsDisabled());
}

TEST(XyzTriggers, TheNormalMaterialAllowsDirectAttacksUntilItIsDetached) {
  Board board;
  Card xyz = PlaceXyz(board, 16699558, 0);
  // A second copy keeps its default material and serves as the control for the attack check at the
  // end.
  Card other = PlaceXyz(board, 16699558);
  Card normal = board.Attach(xyz);
  board.Attach(xyz, {.type = TYPE_EFFECT});
  Card banished = board.Place(me, LOCATION_REMOVED);
  // This face-down banished card and the Effect Monster in the Graveyard must both be missing from
  // the targets. The material just detached is among them.
  board.Place(me, LOCATION_REMOVED, Plain{}, kSet);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  board.Activate(xyz).Choose(normal).Offering({normal, banished}).Choose(banished).Resolve();
  EXPECT_TRUE(banished.IsOnField());
  // A monster placed without stats has 1000 ATK, so it returned with 1000 more.
  EXPECT_EQ(banished.GetAttack(), 2000);
  // The opponent controls no monsters, so an attack would have to be direct. Only the Effect
  // Monster is left under this Xyz, and it may not attack.
  EXPECT_FALSE(board.CanAttack(xyz));
  EXPECT_TRUE(board.CanAttack(other));
}

TEST(XyzTriggers, TheFaceupTrapGuardsZombiesFromOpposingMonsterEffects) {
  Board board;
  Card xyz = PlaceXyz(board, 17856505);
  Card warrior = board.Place(me, LOCATION_MZONE);
  Card trap = board.Place(me, LOCATION_SZONE, CARD_CALL_OF_THE_HAUNTED, {.position = POS_FACEUP});
  // The three checks after this one each change a single condition: the kind of card, the player
  // using it, or the target's race.
  EXPECT_FALSE(CanBeTargeted(board, xyz, opponent, TYPE_EFFECT));
  EXPECT_TRUE(CanBeTargeted(board, xyz, opponent, TYPE_SPELL));
  EXPECT_TRUE(CanBeTargeted(board, xyz, me, TYPE_EFFECT));
  EXPECT_TRUE(CanBeTargeted(board, warrior, opponent, TYPE_EFFECT));
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Activate(xyz).Choose({trap, theirs}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND) && theirs.IsLocation(LOCATION_HAND));
  // With the face-up trap back in the hand, the same monster effect can target the Zombie again.
  EXPECT_TRUE(CanBeTargeted(board, xyz, opponent, TYPE_EFFECT));
}

TEST(XyzTriggers, ASpecialSummonSearchesTheTrapOrACardThatMentionsIt) {
  Board board;
  Card xyz = board.Place(me, LOCATION_GRAVE, 17856505);
  Card trap = board.Place(me, LOCATION_DECK, CARD_CALL_OF_THE_HAUNTED);
  Card mentioning = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  // Makes this Spell count as a card that mentions the trap; otherwise the search would not offer
  // it.
  mentioning.GetMetatable().listed_names = {CARD_CALL_OF_THE_HAUNTED};
  board.SummonByEffect(xyz).Trigger(xyz).Offering({trap, mentioning}).Choose(trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND) && board.WasShown(trap));
}

TEST(XyzTriggers, ASetCardGoesUnderTheDeckAndAFaceupOneOnTop) {
  for (bool flipped : {false, true}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_EXTRA, 22653490);
    Group materials = board.Fill(me, LOCATION_MZONE, 2, {.attribute = ATTRIBUTE_WIND});
    Card set = board.Place(opponent, LOCATION_MZONE, Plain{}, kSet);
    Card faceup = board.Place(opponent, LOCATION_MZONE);
    board.SpecialSummon(xyz)
        .Choose(materials)
        .Meanwhile([&] {
          // Turned face-up before the effect resolves, the card is no longer Set and must stay on
          // the field.
          if (flipped) Duel::ChangePosition(set, POS_FACEUP_DEFENSE);
        })
        .Resolve();
    EXPECT_EQ(set.IsOnField(), flipped);
    board.Activate(xyz).ChooseAny().Choose(faceup).Resolve();
    // The opponent's Deck starts with five cards. Adding one on top and one underneath makes
    // seven, with the Set card last at index 6. If that card was flipped, the Deck holds six and
    // index 6 gives an empty Card.
    Group deck = Duel::GetDecktopGroup(opponent, 7);
    EXPECT_EQ(deck[0], faceup);
    EXPECT_EQ(deck[6], flipped ? Card() : set);
    // One of the two materials remains and, in the flipped pass, so does a face-up target, so the
    // refusal there is for neither reason.
    EXPECT_FALSE(board.CanActivate(xyz));
  }
}

TEST(XyzTriggers, ACardTurnedFaceDownStaysOnTheField) {
  Board board;
  Card xyz = PlaceXyz(board, 22653490);
  Card faceup = board.Place(opponent, LOCATION_MZONE);
  board.Activate(xyz)
      .Meanwhile([&] { Duel::ChangePosition(faceup, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The target was face-up when chosen but not at resolution, so it is not returned to the Deck.
  EXPECT_TRUE(faceup.IsOnField());
}

TEST(XyzTriggers, DamageCountsTheHandAtResolutionAndLeavingTheFieldDraws) {
  Board board;
  Card xyz = PlaceXyz(board, 23454876);
  board.Affect(xyz, EFFECT_EXTRA_ATTACK, 1);
  Card named = board.Attach(xyz, 51960178);
  board.Fill(me, LOCATION_HAND, 2);
  Group losers = board.Fill(opponent, LOCATION_MZONE, 2, {}, kSet);
  board.Attack(xyz, losers[0])
      .Trigger(xyz)
      .Choose(named)
      .Meanwhile([] { Duel::Draw(me, 1, REASON_EFFECT); })
      .Resolve();
  // Two cards were in hand at activation and three at resolution: 3 x 400 = 1200. Counting at
  // activation would have given 800.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1200);
  // The default material is still attached, but the named one has been spent and no second trigger
  // comes.
  board.Attack(xyz, losers[1]).NeverOffering(xyz).Resolve();
  // A copy destroyed straight from the Extra Deck must draw nothing. Only the one leaving the
  // field does, taking the hand from three to four.
  board.Destroy(opponent, xyz + board.Place(me, LOCATION_EXTRA, 23454876)).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 4);
}

TEST(XyzTriggers, APyroGoesFromTheDeckToTheHandOrTheGraveyard) {
  for (int option : {0, 1}) {
    Board board;
    Card xyz = PlaceXyz(board, 29423048);
    Card pyro = board.Place(me, LOCATION_DECK, {.race = RACE_PYRO});
    // A card that is not a Pyro, which the effect must leave in the Deck.
    board.Place(me, LOCATION_DECK);
    board.Activate(xyz).Option(option).Resolve();
    EXPECT_TRUE(pyro.IsLocation(option == 0 ? LOCATION_HAND : LOCATION_GRAVE));
    // A new material and another Pyro rule out both shortages, leaving the limit of one use a
    // turn.
    board.Attach(xyz);
    board.Place(me, LOCATION_DECK, {.race = RACE_PYRO});
    EXPECT_FALSE(board.CanActivate(xyz));
  }
}

TEST(XyzTriggers, BanishedBesideAPyroItReturnsStrongerForTheTurn) {
  Board board;
  // Hands back the unresolved Play, so each caller can add what it expects before resolving it.
  auto banish = [&](Card card) { return board.Banish(opponent, card); };
  Card alone = PlaceXyz(board, 29423048, 0);
  // There is no Pyro beside it, so it stays banished. It is also one of two face-up banished cards
  // when the next copy returns.
  banish(alone).NeverOffering(alone).Resolve();
  Card xyz = PlaceXyz(board, 29423048, 0);
  board.Place(me, LOCATION_MZONE, {.race = RACE_PYRO});
  board.Place(me, LOCATION_REMOVED);
  board.Place(me, LOCATION_REMOVED, Plain{}, kSet);
  banish(xyz).Trigger(xyz).Resolve();
  EXPECT_TRUE(xyz.IsOnField());
  EXPECT_EQ(xyz.GetAttack(), 2200 + 200);
  Card again = PlaceXyz(board, 29423048, 0);
  // The Pyro is still on the field, so this second copy is refused because the effect was already
  // used this turn.
  banish(again).NeverOffering(again).Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(xyz.GetAttack(), 2200);
}

}  // namespace

// What is sent or searched from the Deck at resolution is declared for no player, whoever uses the
// card: here its user is the opponent.
TEST(XyzTriggers, WhatIsChosenFromTheDeckIsDeclaredForNoPlayer) {
  {
    // Labels failures with the case they belong to, and ends with the enclosing block.
    SCOPED_TRACE("the Machine's send");
    Board board({.turn_player = opponent});
    Card xyz = PlaceXyz(board, 15778492, 1, opponent);
    board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_XYZ, .race = RACE_MACHINE});
    // The user is the opponent here, so a card in the Graveyard of me is what meets the effect's
    // condition.
    board.Place(me, LOCATION_GRAVE);
    board.Activate(xyz)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK | LOCATION_EXTRA);
        })
        .Yes()
        .Resolve();
  }
  {
    SCOPED_TRACE("the Trap's search");
    Board board({.turn_player = opponent});
    Card xyz = board.Place(opponent, LOCATION_GRAVE, 17856505);
    board.Place(opponent, LOCATION_DECK, CARD_CALL_OF_THE_HAUNTED);
    board.SummonByEffect(xyz)
        .Trigger(xyz)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the Pyro to the hand or the Graveyard");
    Board board({.turn_player = opponent});
    Card xyz = PlaceXyz(board, 29423048, 1, opponent);
    board.Place(opponent, LOCATION_DECK, {.race = RACE_PYRO});
    board.Activate(xyz)
        .Inspect([] {
          for (Category category : {CATEGORY_TOHAND, CATEGORY_TOGRAVE}) {
            // Where the card goes is decided only at resolution, so both outcomes are declared as
            // possible ones and read through a different call from definite operations.
            std::optional<OperationInfo> info = Duel::GetPossibleOperationInfo(0, category);
            ASSERT_TRUE(info.has_value());
            EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
                      std::tuple(1, PLAYER_0, LOCATION_DECK));
          }
        })
        .Option(0)
        .Resolve();
  }
}
