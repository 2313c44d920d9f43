/*
 * Plays short duels that check a Fusion monster, a Trap, a main-deck monster and an Xyz monster,
 * each placed by passcode among plain cards that carry just the traits a rule looks at. A test
 * sets up a Board, starts a move, chains onto it the choices and offers it expects, and ends the
 * chain with Resolve before reading where the cards lie. The Board keeps its state through a test,
 * so a refusal proves a rule only while the effect's other conditions are still met; several setup
 * cards are there for that.
 */
#include "fusion_board.h"

namespace {

constexpr Passcode kFusion = 18386170, kTrap = 20036055, kMonster = 20758643, kXyz = 27552504;

// Sets no passcode, and three copies still count as three different names for the Fusion. A test
// that needs two cards to share a name has to build them with Member().
const Plain kMember = {.type = TYPE_EFFECT, .setcodes = {SET_BURNING_ABYSS}, .level = 3};
const Plain kDante = {.type = TYPE_XYZ | TYPE_EFFECT, .setcodes = {SET_DANTE}, .level = 3};
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};

Plain Member(Passcode code) {
  Plain plain = kMember;
  plain.code = code;
  return plain;
}

// ---- The Fusion monster

TEST(BurningAbyss, TheFusionTakesThreeMembersOfDifferentNames) {
  constexpr Passcode kName = 990100001;
  // The second row differs from the first only in its repeated name, and the third only in a
  // material outside the set, so each refusal has a single cause.
  ExpectMaterials({
      {kFusion, {{kMember}, {kMember}, {kMember}}, true},
      {kFusion, {{Member(kName)}, {Member(kName)}, {kMember}}, false},
      {kFusion, {{kMember}, {kMember}, {Plain{.type = TYPE_EFFECT}}}, false},
  });
}

TEST(BurningAbyss, AMaterialThatMayRepeatANameIsNoDuplicate) {
  constexpr Passcode kName = 990100002;
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card first = board.Place(me, LOCATION_HAND, Member(kName));
  Card second = board.Place(me, LOCATION_HAND, Member(kName));
  Card third = board.Place(me, LOCATION_HAND, kMember);
  // Only one card of the equal pair gets the effect. That is enough for first and second to be
  // used together although both carry 990100002.
  board.Affect(second, kMayRepeatName);
  board.Activate(PlaceWideFusionSpell(board)).Choose({first, second, third}).Resolve();
  EXPECT_TRUE(fusion.IsFusionSummoned());
}

TEST(BurningAbyss, TheFusionIsSummonedOnlyByFusionAndTheOpponentCannotTargetIt) {
  Board board;
  Card fusion = board.Place(me, LOCATION_GRAVE, kFusion);
  board.SummonByEffect(fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
  Card on_field = board.Place(me, LOCATION_MZONE, kFusion);
  // Theirs is seen from the opponent, so this Trap looks at my Monster Zone. The Fusion is the
  // only monster there, and being unable to activate means it is no legal target.
  Card theirs =
      board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  // The counterpart: an effect of mine can target and destroy the same Fusion. It has to run after
  // the check on the opposing Trap, because it takes the Fusion off the field.
  Card mine = board.PlaceQuick(me, TYPE_TRAP, action::DestroyTarget(Yours(LOCATION_MZONE)));
  EXPECT_FALSE(board.CanActivate(theirs));
  board.Activate(mine).Resolve();
  EXPECT_TRUE(on_field.IsLocation(LOCATION_GRAVE));
}

TEST(BurningAbyss, TheFusionDrawsForAnyMemberSentFromTheHandOncePerTurn) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card spell =
      board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_BURNING_ABYSS}});
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  // Still in the hand after the first activation, so the refusal at the end cannot come from
  // having no member left to send.
  board.Place(me, LOCATION_HAND, kMember);
  board.Activate(fusion).Choose(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE) && spell.IsReason(REASON_COST));
  // The card is sent as a cost without being discarded, so effects that wait for a discard must
  // not see one here.
  EXPECT_FALSE(spell.IsReason(REASON_DISCARD));
  // Three cards were placed in the hand; sending the Spell leaves two, and the draw brings the
  // count back to three.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 3);
  EXPECT_FALSE(board.CanActivate(fusion));
}

TEST(BurningAbyss, TheFusionDiscardsARandomOpposingCardWhenTheOpponentOrABattleSendsIt) {
  struct Case {
    bool by_battle;
    Player turn;  // whose turn it is, and whose effect destroys it
    bool triggers;
  };
  for (auto [by_battle, turn, triggers] : {Case{false, opponent, true},
                                           {false, me, false},
                                           {true, opponent, true},
                                           {true, me, true}}) {
    Board board({.turn_player = turn});
    Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
    // The only card in the opponent's hand, which makes the random discard predictable.
    Card held = board.Place(opponent, LOCATION_HAND, {});
    Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
    // Destroyed before the last move of a resolution, it still answers.
    Card after = board.Place(me, LOCATION_HAND);
    // The attacker must belong to the turn player, so the battle rows swap sides: the 5000 attack
    // monster strikes the Fusion in the opponent's turn, and the Fusion runs into it in mine.
    Play play = !by_battle         ? board.DestroyAmidEffect(turn, fusion, after)
                : turn == opponent ? board.Attack(strong, fusion)
                                   : board.Attack(fusion, strong);
    (triggers ? play.By(me).Trigger(fusion) : play).Resolve();
    EXPECT_EQ(held.IsLocation(LOCATION_GRAVE), triggers);
  }
}

// The opponent destroys the Fusion, which would trigger it in the test above. What differs is that
// no card was put in the opponent's hand, so the effect must not even be offered.
TEST(BurningAbyss, TheFusionsDiscardWantsACardInTheOpponentsHand) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  board.Destroy(opponent, fusion).NeverOffering(fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
}

// ---- The Trap

TEST(BurningAbyss, TheTrapRevivesTheMembersThatCameThisTurnInDefense) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card copy = board.Place(me, LOCATION_SZONE, kTrap);
  Card earlier = board.Place(me, LOCATION_MZONE, kMember);
  board.Destroy(opponent, earlier).Resolve();
  // Two turn ends lead back to my turn, so the member destroyed before them was sent to the
  // Graveyard in an earlier turn and no longer qualifies.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card first = board.Place(me, LOCATION_MZONE, kMember);
  Card second = board.Place(me, LOCATION_MZONE, kMember);
  Card returned = board.Place(me, LOCATION_REMOVED, kMember);
  board.Destroy(opponent, first + second).Resolve();
  // REASON_RETURN marks a banished card going back to the Graveyard. It arrives this turn, yet it
  // must not count as sent there.
  board.Do(me, [&](const Call&) { Duel::SendtoGrave(returned, REASON_EFFECT | REASON_RETURN); })
      .Resolve();
  board.Activate(trap).Offering({first, second}).Choose({first, second}).Resolve();
  for (Card revived : {first, second}) {
    EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE) && revived.IsControler(me) &&
                revived.IsPosition(POS_FACEUP_DEFENSE));
  }
  // Puts a qualifying member back in the Graveyard. Without this the second Trap could be refused
  // for want of a target, and the once-per-turn limit would go untested.
  board.Destroy(opponent, first).Resolve();
  EXPECT_FALSE(board.CanActivate(copy)) << "once per turn";
}

TEST(BurningAbyss, TheTrapSummonsOneAtATimeUnderTheSpiritAndNoMoreThanTheZones) {
  for (bool spirit : {true, false}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    Card first = board.Place(me, LOCATION_MZONE, kMember);
    Card second = board.Place(me, LOCATION_MZONE, kMember);
    board.Destroy(opponent, first + second).Resolve();
    if (spirit) {
      board.Affect(me, CARD_BLUEEYES_SPIRIT);
      board.Activate(trap).Choose(first).Resolve();
      EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
      continue;
    }
    // Three of the five zones are taken, leaving two, so both members can be targeted. The monster
    // placed before resolution leaves one zone, and the Trap then asks which target to summon; the
    // other stays in the Graveyard.
    board.Fill(me, LOCATION_MZONE, 3);
    board.Activate(trap)
        .Choose({first, second})
        .Meanwhile([&] { board.Place(me, LOCATION_MZONE); })
        .Choose(second)
        .Resolve();
    EXPECT_TRUE(second.IsLocation(LOCATION_MZONE) && first.IsLocation(LOCATION_GRAVE));
  }
}

// ---- The main-deck monster

TEST(BurningAbyss, TheMonsterDestroysItselfBesideAnyOtherKindOfMonster) {
  // A face-up member is tolerated. A face-down one is not, even though it is the same card, and
  // neither is a face-up monster outside the set.
  for (auto [plain, lying, stays] :
       {std::tuple(kMember, Lying{}, true), {kMember, kSet, false}, {Plain{}, Lying{}, false}}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kMonster);
    board.Place(me, LOCATION_MZONE, plain, lying);
    // Present in all three rows, including the one where the monster stays: monsters on the
    // opponent's side do not matter.
    board.Place(opponent, LOCATION_MZONE, {});
    board.Settle().Resolve();
    EXPECT_EQ(card.IsOnField(), stays);
  }
}

TEST(BurningAbyss, TheMonsterSummonsItselfOnlyWithoutSpellsOrTrapsOnMyField) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kMonster);
  Card set = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
  // Stays on the field to the end, so the activation that succeeds below shows that the opponent's
  // Spells and Traps do not count.
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
              {.position = POS_FACEUP});
  EXPECT_FALSE(board.CanActivate(card));
  board.Destroy(opponent, set).Resolve();
  board.Activate(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
}

TEST(BurningAbyss, InTheGraveyardTheMonsterCallsAMemberOfAnotherNameAndSharesItsCount) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kMonster);
  Card copy = board.Place(me, LOCATION_HAND, kMonster);
  Card member = board.Place(me, LOCATION_DECK, kMember);
  // Shares its name with the card whose effect is used, so it must be missing from the offer.
  board.Place(me, LOCATION_DECK, kMonster);
  Card wanted =
      board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_BURNING_ABYSS}});
  board.Place(me, LOCATION_DECK, Plain{});  // drawn
  // Sent before the last move of a resolution, it still answers.
  board
      .Do(me,
          [&](const Call& call) {
            Duel::SendtoGrave(card, REASON_EFFECT | REASON_DISCARD);
            // Separates the discard from the draw, so that the two do not count as simultaneous
            // and the discard is no longer the last thing to happen.
            Duel::BreakEffect();
            Duel::Draw(call.tp, 1, REASON_EFFECT);
          })
      .Trigger(card)
      .Offering({member})
      .Resolve();
  EXPECT_TRUE(member.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK)) << "a Spell cannot be Special Summoned";
  // No Spell or Trap was placed on my field, so the condition for the hand summon is met and only
  // the shared count can refuse it.
  EXPECT_FALSE(board.CanActivate(copy)) << "the hand summon shares the count";
  // Gives the second copy a member to call. The offer must then be withheld because of the count,
  // not because the Deck has no target.
  board.Place(me, LOCATION_DECK, kMember);
  board.SendToGrave(me, copy).NeverOffering(copy).Resolve();
}

// ---- The Xyz monster

TEST(BurningAbyss, OverADanteTheXyzCostsAMemberAndRestsItsEffectThatTurn) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kXyz);
  Card dante = board.Place(me, LOCATION_MZONE, kDante);
  Card member = board.Place(me, LOCATION_HAND, kMember);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_BURNING_ABYSS}});
  // Something for the Xyz monster's effect to send, so the refusal below is due to the way it was
  // summoned.
  board.Place(me, LOCATION_DECK, {});
  board.SpecialSummon(xyz, 0).Choose(dante).Choose(member).Resolve();
  EXPECT_TRUE(xyz.IsXyzSummoned() && member.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(xyz));
  // Back to my own turn: the same monster may now use its effect, which shows that the restriction
  // ended with the turn of the summon.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(xyz));
}

TEST(BurningAbyss, BackingOutOfTheCostCallsTheSummonOff) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kXyz);
  Card dante = board.Place(me, LOCATION_MZONE, kDante);
  Card member = board.Place(me, LOCATION_HAND, kMember);
  // The cost is asked for after the Dante is picked, so backing out at that point must leave all
  // three cards where they were.
  board.SpecialSummon(xyz, 0).Choose(dante).ChooseNothing().Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_EXTRA) && member.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(dante.IsLocation(LOCATION_MZONE));
}

TEST(BurningAbyss, TheXyzDetachesToSendACardFromTheDeckOncePerTurn) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(xyz);
  board.Attach(xyz);
  Card sent = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  board.Activate(xyz).ChooseAny().Choose(sent).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  // One of the two materials is left, so the next refusal is the once-per-turn limit and not a
  // missing material.
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  EXPECT_FALSE(board.CanActivate(xyz));

  Board empty({.deck = 0});
  Card other = empty.Place(me, LOCATION_MZONE, kXyz);
  empty.Attach(other);
  // A card in the opponent's Deck does not help; the effect looks at mine, which is empty.
  empty.Place(opponent, LOCATION_DECK, {});
  EXPECT_FALSE(empty.CanActivate(other)) << "nothing in my Deck";
}

TEST(BurningAbyss, DestroyedByTheOpponentTheXyzMayCallAMemberFromTheExtraDeck) {
  struct Case {
    Player by;
    bool taken;
  };
  // The same destruction by the opponent is played twice, once taken and once declined, to show
  // that the effect is optional. Destroyed by my own effect, the monster must not be offered at
  // all.
  for (auto [by, taken] : {Case{opponent, true}, {opponent, false}, {me, false}}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    Card wanted = board.Place(me, LOCATION_EXTRA, kFusion);
    // Another Fusion monster, but without the set code, so the offer must leave it out.
    board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT, .level = 8});
    // Destroyed before the last move of a resolution, it still answers.
    Card after = board.Place(by, LOCATION_HAND);
    Play play = board.DestroyAmidEffect(by, xyz, after);
    if (by == me) {
      play.NeverOffering(xyz).Resolve();
    } else if (taken) {
      play.By(me).Trigger(xyz).Offering({wanted}).Resolve();
    } else {
      play.By(me).Decline(xyz).Resolve();
    }
    EXPECT_EQ(wanted.IsLocation(LOCATION_MZONE), taken);
  }

  Board battle({.turn_player = opponent});
  Card xyz = battle.Place(me, LOCATION_MZONE, kXyz);
  Card wanted = battle.Place(me, LOCATION_EXTRA, kFusion);
  // Filled in while the effect is being handled, because by the time Resolve returns the Damage
  // Step may be over.
  bool in_damage_step = false;
  battle.Attack(battle.Place(opponent, LOCATION_MZONE, {.attack = 5000}), xyz)
      .By(me)
      .Trigger(xyz)
      .Inspect([&] { in_damage_step = Duel::IsDamageStep(); })
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE) && in_damage_step);

  // Destroyed by the opponent's card effect in the Damage Step, it answers there too.
  Board effect({.turn_player = opponent});
  Card struck = effect.Place(me, LOCATION_MZONE, kXyz);
  Card called = effect.Place(me, LOCATION_EXTRA, kFusion);
  // DestroyAll picks no target, and the flag lets the Trap be activated in the Damage Step. The
  // attacker has 500 attack instead of 5000, which leaves the destruction to the Trap.
  Card trap = effect.PlaceQuick(opponent, TYPE_TRAP, action::DestroyAll(Theirs(LOCATION_MZONE)),
                                EFFECT_FLAG_DAMAGE_STEP);
  effect.Attack(effect.Place(opponent, LOCATION_MZONE, {.attack = 500}), struck)
      .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
      .By(me)
      .Trigger(struck)
      .Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
}

}  // namespace
