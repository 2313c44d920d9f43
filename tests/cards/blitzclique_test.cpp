/*
 * Checks two BLITZCLIQUE monsters and their Trap by playing them on a Board of their own in each
 * test. The monsters destroy a card and bring a Thunder monster from the hand, and search the Deck
 * when an effect destroys something; the Trap shields members, negates a Spell effect and returns
 * a member from the Graveyard. Cards that miss one condition lie beside the wanted ones, so the
 * lists given to Offering() test the filters. Uses are spent within a test, so the later steps
 * rely on the earlier ones.
 */
#include "board.h"

namespace {

constexpr Passcode kSearched = 11895663, kRevealed = 22912101, kTrap = 23526128;

// Thunder is given without the set code, and the members below without the race, so each condition
// is tested on its own.
const Plain kThunder = {.type = TYPE_EFFECT, .race = RACE_THUNDER};
const Plain kMember = {.type = TYPE_EFFECT, .setcodes = {SET_BLITZCLIQUE}};
const Plain kMemberTrap = {.type = TYPE_TRAP, .setcodes = {SET_BLITZCLIQUE}};
const Plain kContinuous = {.type = TYPE_SPELL | TYPE_CONTINUOUS};
constexpr Lying kFaceup = {.position = POS_FACEUP};

// ---- The destroy effects

TEST(Blitzclique, AddedOtherwiseThanByADrawItTradesAnyCardOnTheFieldForAThunderMonster) {
  Board board;
  Card card = board.Place(me, LOCATION_DECK, kSearched);
  Card copy = board.Place(me, LOCATION_DECK, kSearched);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});  // drawn
  Card spell = board.Place(opponent, LOCATION_SZONE, kContinuous, kFaceup);
  board.Place(opponent, LOCATION_SZONE, kContinuous, kFaceup);
  Card thunder = board.Place(me, LOCATION_HAND, kThunder);
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .race = RACE_FIEND});
  // It answers an effect that targets exactly one card.
  Card watcher =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS}, kFaceup);
  // It gains the opponent 100 Life Points when a link targets exactly one card, so the 8100
  // checked below tells that the destroy effect does target.
  Quick(watcher, LOCATION_SZONE, EVENT_CHAINING)
      .SetCondition([](const Call& call) { return step::AnsweredTargets(call).size() == 1; })
      .Does(action::Recover(100))
      .Register();
  // Added before the last move of a resolution, it still answers.
  board
      .Do(me,
          [&](const Call& call) {
            Duel::SendtoHand(card, REASON_EFFECT);
            Duel::BreakEffect();
            Duel::Draw(call.tp, 1, REASON_EFFECT);
          })
      .Trigger(card)
      .Choose(spell)
      .Respond(watcher)
      .By(me)
      .Offering({thunder, card})
      .Choose(thunder)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "the card is targeted";
  EXPECT_TRUE(board.WasShown(card, opponent));
  board.SendToHand(me, copy).NeverOffering(copy).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(thunder.IsLocation(LOCATION_MZONE));

  // A target and a Thunder monster are there as on the first board, so the way the card reaches
  // the hand is what makes the difference: drawn, it does not trigger and stays in the hand.
  Board drawn;
  Card top = drawn.Place(me, LOCATION_DECK, kSearched);
  drawn.Place(opponent, LOCATION_SZONE, kContinuous, kFaceup);
  drawn.Place(me, LOCATION_HAND, kThunder);
  drawn.Do(me, [](const Call& call) { Duel::Draw(call.tp, 1, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(top.IsLocation(LOCATION_HAND));
}

TEST(Blitzclique, TheRevealedMonsterTargetsOnlyMonstersAndMaySummonItself) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kRevealed);
  board.Place(opponent, LOCATION_SZONE, kContinuous, kFaceup);
  EXPECT_FALSE(board.CanActivate(card)) << "a Spell is no target";
  Card theirs = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  Card mine = board.Place(me, LOCATION_MZONE, {});
  board.Activate(card).Offering({theirs, mine}).Choose(theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE)) << "the revealed Thunder monster itself";
}

TEST(Blitzclique, OnAFullFieldOnlyTheMonstersInMyMainZonesCanBeTargeted) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kRevealed);
  board.Place(me, LOCATION_HAND, kThunder);
  Card m[5];
  for (Card& one : m) one = board.Place(me, LOCATION_MZONE, {});
  // With the five Main Monster Zones taken, destroying this monster in the Extra Monster Zone or
  // the opponent's monster would free no zone for the summon, so neither is offered.
  board.Place(me, LOCATION_EMZONE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 1});
  board.Place(opponent, LOCATION_MZONE, {});
  board.Activate(card).Offering({m[0], m[1], m[2], m[3], m[4]}).ChooseAny().ChooseAny().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 1);
}

TEST(Blitzclique, TheLockFollowsEvenWhenNothingIsDestroyedAndSparesTheHand) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kRevealed);
  Card copy = board.Place(me, LOCATION_HAND, kRevealed);
  Card target = board.Place(opponent, LOCATION_MZONE, {});
  // This monster is still there as a target after the first one has left, so the copy is refused
  // for the use already made and not for want of a target.
  board.Place(opponent, LOCATION_MZONE, {});
  Card thunder = board.Place(me, LOCATION_HAND, kThunder);
  board.Activate(card)
      .Choose(target)
      .Meanwhile([&] { Duel::SendtoHand(target, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(thunder.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(copy)) << "once per turn";
  Card from_grave = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  Card normal = board.Place(me, LOCATION_GRAVE, {});
  Card lost_effect = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  // It has lost the Effect type while lying in the Graveyard and is barred all the same, so the
  // lock does not go by the type it has there now. The monster that was Normal from the start may
  // be summoned.
  board.Affect(lost_effect, EFFECT_REMOVE_TYPE, TYPE_EFFECT);
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, from_grave));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, lost_effect));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, normal));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, thunder));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(
      opponent, board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_EFFECT})));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, from_grave));
}

// ---- The searches

TEST(Blitzclique, EachMonsterSearchesWhenCardsAreDestroyedByAnEffect) {
  struct Case {
    Passcode code;
    Plain wanted;
  };
  for (auto [code, wanted_plain] : {Case{kSearched, kMemberTrap}, {kRevealed, kMember}}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, code);
    Card wanted = board.Place(me, LOCATION_DECK, wanted_plain);
    // The kind of member that the other monster searches for, followed by a copy of the searching
    // card itself. Offering() names `wanted` alone, so neither of them may be found.
    board.Place(me, LOCATION_DECK, code == kSearched ? kMember : kMemberTrap);
    board.Place(me, LOCATION_DECK, code);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {});
    board.Destroy(opponent, theirs).By(me).Trigger(card).Offering({wanted}).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
    board.Destroy(opponent, board.Place(opponent, LOCATION_MZONE, {}))
        .By(me)
        .NeverOffering(card)
        .Resolve();
  }
}

TEST(Blitzclique, TheSearchesAnswerNoBattleAndMayBeDeclined) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kRevealed, {.position = POS_FACEUP_DEFENSE});
  board.Place(me, LOCATION_DECK, kMember);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 3000});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  // The same monster and the same Deck are used twice: destruction by battle brings no offer,
  // while destruction by an effect afterwards does, and is declined. The hand stays empty
  // throughout.
  board.Attack(attacker, theirs).NeverOffering(card).Resolve();
  board.ToMainPhase2().Resolve();
  board.Destroy(opponent, board.Place(opponent, LOCATION_MZONE, {})).By(me).Decline(card).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

// ---- The Trap

TEST(Blitzclique, TheTrapShieldsMyMembersFromTheOpponentsEffectsOnly) {
  Board board;
  board.Place(me, LOCATION_SZONE, kTrap, kFaceup);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  Card other = board.Place(me, LOCATION_MZONE, {});
  Card theirs = board.Place(opponent, LOCATION_MZONE, kMember);
  // One effect of the opponent tries to destroy all three at once. `other` is mine but no member,
  // and `theirs` is a member but not mine, so the shield covers `member` alone. My own effect
  // destroys even that one.
  board.Destroy(opponent, member + other + theirs).Resolve();
  EXPECT_TRUE(member.IsOnField());
  EXPECT_FALSE(other.IsOnField() || theirs.IsOnField());
  board.Destroy(me, member).Resolve();
  EXPECT_FALSE(member.IsOnField());
}

TEST(Blitzclique, TheTrapBouncesAMemberToNegateAnOpponentsSpellEffectAndDestroyIt) {
  struct Case {
    Player whose;
    CardType type;
    bool offered;
  };
  for (auto [whose, type, offered] : {Case{opponent, TYPE_SPELL, true},
                                      {opponent, TYPE_TRAP, false},
                                      {opponent, TYPE_MONSTER, false},
                                      {me, TYPE_SPELL, false}}) {
    Board board({.turn_player = whose});
    Card trap = board.Place(me, LOCATION_SZONE, kTrap, kFaceup);
    Card member = board.Place(me, LOCATION_MZONE, kMember);
    Card other = board.Place(me, LOCATION_MZONE, kMember);
    board.Place(me, LOCATION_MZONE, {});
    Card quick = board.PlaceQuick(whose, type, action::Recover(100));
    // The empty effect opens the chain so that `quick` has something to respond to. It is started
    // as a Trap's, which the Trap under test does not answer, so the response is the one effect
    // that could bring an offer, and in the last three cases it brings none.
    Play play = board
                    .Do(
                        whose, [](const Call&) {}, TYPE_TRAP)
                    .By(whose)
                    .Respond(quick);
    if (!offered) {
      play.NeverOffering(trap).Resolve();
      continue;
    }
    play.By(me).Respond(trap).Choose(member).Resolve();
    EXPECT_TRUE(member.IsLocation(LOCATION_HAND) && other.IsOnField());
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_TRUE(quick.IsLocation(LOCATION_GRAVE) && quick.IsReason(REASON_DESTROY));
    // A second Spell effect in the same turn, with members on the field to return, is not
    // answered: the Trap has had its use.
    Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(100));
    board.Place(me, LOCATION_MZONE, kMember);
    board
        .Do(
            opponent, [](const Call&) {}, TYPE_TRAP)
        .By(opponent)
        .Respond(spell)
        .NeverOffering(trap)
        .Resolve();
  }
}

TEST(Blitzclique, TheTrapNeedsAFaceupMemberToReturn) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrap, kFaceup);
  board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(100));
  board
      .Do(
          opponent, [](const Call&) {}, TYPE_TRAP)
      .Respond(spell)
      .NeverOffering(trap)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(Blitzclique, FromTheGraveyardTheTrapTakesBackAMemberFromTheFieldOrTheGraveyard) {
  for (Location from : {LOCATION_MZONE, LOCATION_GRAVE}) {
    Board board;
    Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
    Card copy = board.Place(me, LOCATION_GRAVE, kTrap);
    Card member = board.Place(me, from, kMember);
    board.Place(me, LOCATION_GRAVE, kMemberTrap);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
    board.Place(opponent, LOCATION_MZONE, kMember);
    board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
    board.Activate(trap).Offering({member}).Resolve();
    EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(member.IsLocation(LOCATION_HAND));
    // A member taken from the Graveyard must not be shown to the opponent. For one returned from
    // the field the second half is false, so nothing is asked about it.
    EXPECT_FALSE(board.WasShown(member, opponent) && from == LOCATION_GRAVE);
    // A new member gives the copy something to take back, so its refusal comes from the limit and
    // not from an empty choice.
    board.Place(me, LOCATION_GRAVE, kMember);
    EXPECT_FALSE(board.CanActivate(copy)) << "once per turn";
  }
}

}  // namespace
