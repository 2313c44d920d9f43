/*
 * Plays out short duels on a simulated board and checks how a small family of cards behaves: two
 * hand cards that serve as Link Materials, two Link Monsters and a trap. A test places cards, then
 * scripts the summon, activation or attack as a chain of expected prompts and answers that
 * Resolve() brings to an end, and reads locations, ATK or Life Points afterwards. Tests share no
 * state beyond constants, since they build their own Board. Many place spare targets, costs or
 * Deck cards on purpose, so that a refused effect can be blamed on the one rule under test.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSwitcher = 1861629;
constexpr Passcode kSearcher = 2347477;
constexpr Passcode kNegator = 15844566;
constexpr Passcode kCynet = 19943114;
constexpr Passcode kSender = 30114823;

const Plain kCyberse = {.type = TYPE_EFFECT, .race = RACE_CYBERSE};
// The counterpart of kCyberse without the type. Tests use it to fill a material slot that must not
// satisfy the Cyberse requirement.
const Plain kEffect = {.type = TYPE_EFFECT};

// A Set Trap of the player's whose activation targets the victim, or targets nothing.
Card TrapAt(Board& board, Player player, Card victim = {}) {
  // The trap lies face-down, so activating it in a test flips a Set card, as a real Trap
  // activation would.
  Card source =
      board.Place(player, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // The operation is empty on purpose: the trap changes nothing when it resolves, so whatever a
  // test observes comes from the card that answered it.
  Effect trap = Activation(source).SetOperation({});
  // A default Card counts as false, so leaving out the victim gives a trap without the targeting
  // flag and without a target function.
  if (victim) {
    trap.SetProperty(EFFECT_FLAG_CARD_TARGET).SetTarget([victim](const Call& call) {
      // The engine may ask about one particular candidate through chkc; only the victim is
      // accepted, which keeps the target fixed.
      if (call.chkc) return call.chkc == victim;
      // A probe only asks whether the trap could be activated, so the target is set on the real
      // activation alone. Setting it while probing would change the duel during a mere question.
      if (!call.IsProbe()) Duel::SetTargetCard(victim);
      return true;
    });
  }
  // Registration comes last, after the optional targeting has been added to the effect.
  trap.Register();
  return source;
}

// ---- The hand cards that join a Code Talker's Link Summon

TEST(CodeTalker, AHandCardJoinsOnlyTheLinkSummonOfACodeTalkerWithYourCyberseMonster) {
  struct Case {
    const char* what;
    Passcode link;
    Plain first;
    bool summonable;
  };
  for (auto [what, link, first, summonable] :
       {Case{"a Code Talker with a Cyberse monster", kNegator, kCyberse, true},
        {"a Code Talker without a Cyberse monster", kNegator, kEffect, false}}) {
    SCOPED_TRACE(what);
    Board board;
    Card monster = board.Place(me, LOCATION_EXTRA, link);
    board.Place(me, LOCATION_HAND, kSearcher);
    // Two monsters on the field are not enough for this Link Summon, as the second row shows. The
    // first row can succeed only because the hand card joins as the third material, and the sole
    // difference between the rows is whether this monster is a Cyberse.
    board.Place(me, LOCATION_MZONE, first);
    board.Place(me, LOCATION_MZONE, kEffect);
    EXPECT_EQ(board.CanSpecialSummon(monster), summonable);
  }
  // Another Link Monster finds no offer.
  Board board;
  Card other = board.Place(me, LOCATION_EXTRA, {.type = TYPE_LINK | TYPE_EFFECT, .level = 3});
  // The materials would suffice if the hand card counted: two Cyberse monsters and the hand card
  // make the required three. The refusal therefore comes from the summoned monster, which carries
  // no Code Talker set code.
  Link::AddProcedure(other, {.min = 3, .max = 3});
  board.Place(me, LOCATION_HAND, kSearcher);
  board.Place(me, LOCATION_MZONE, kCyberse);
  board.Place(me, LOCATION_MZONE, kCyberse);
  EXPECT_FALSE(board.CanSpecialSummon(other));
}

// While the Cyberse monster may still be chosen, the hand card is offered; but no Link Summon
// ends with the hand card and without the Cyberse.
TEST(CodeTalker, AHandCardIsUsedOnlyWithTheCyberseMonsterAmongTheMaterials) {
  for (bool hand_card_first : {false, true}) {
    SCOPED_TRACE(hand_card_first ? "the hand card chosen before the Cyberse"
                                 : "two other monsters chosen before it");
    Board board;
    Card link = board.Place(me, LOCATION_EXTRA, kNegator);
    Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
    Card cyberse = board.Place(me, LOCATION_MZONE, kCyberse);
    Card first = board.Place(me, LOCATION_MZONE, kEffect);
    Card second = board.Place(me, LOCATION_MZONE, kEffect);
    // The second choice is what varies. After first and second, the one slot left must go to the
    // Cyberse, so the hand card drops out of the offer; after first and the hand card, the monster
    // called second drops out for the same reason. Both orders end with the Cyberse as the only
    // choice.
    Card then = hand_card_first ? searcher : second;
    board.SpecialSummon(link)
        .Offering({searcher, cyberse, first, second})
        .Choose({first})
        .Choose({then})
        .Offering({cyberse})
        .Choose({cyberse})
        .Resolve();
    EXPECT_TRUE(link.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(cyberse.IsLocation(LOCATION_GRAVE) && first.IsLocation(LOCATION_GRAVE));
    // The hand card goes to the Graveyard only in the round that chose it; in the other it stays
    // in the hand.
    EXPECT_EQ(searcher.IsLocation(LOCATION_GRAVE), hand_card_first);
  }
}

TEST(CodeTalker, OneCopyOfEachHandCardServesOncePerTurn) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kNegator);
  Card second = board.Place(me, LOCATION_EXTRA, kNegator);
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  board.Place(me, LOCATION_HAND, kSearcher);
  Card sender = board.Place(me, LOCATION_HAND, kSender);
  Card cyberse = board.Place(me, LOCATION_MZONE, kCyberse);
  // Gives the searcher something to find, so its trigger comes up during the summon and the script
  // has to decline it.
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_CYNET}});
  // Two different hand cards may join one summon: the Cyberse is the only material from the field,
  // and the searcher and the sender fill the other two slots.
  board.SpecialSummon(link).Choose({cyberse, searcher, sender}).Decline(searcher).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(searcher.IsLocation(LOCATION_GRAVE) && sender.IsLocation(LOCATION_GRAVE));
  // The other copy is not offered again until the next turn.
  board.Place(me, LOCATION_MZONE, kCyberse);
  // The summoned Link Monster, the new Cyberse and the searcher still in the hand would make three
  // materials. Only the use already made of that name this turn stands in the way.
  EXPECT_FALSE(board.CanSpecialSummon(second));
  // Two turn ends lead through the opponent's turn and back to mine, where the same cards suffice
  // again.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanSpecialSummon(second));
}

TEST(CodeTalker, TwoCopiesOfOneHandCardNeverServeTogether) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kNegator);
  board.Place(me, LOCATION_HAND, kSearcher);
  board.Place(me, LOCATION_HAND, kSearcher);
  // One Cyberse and two copies would add up to three materials, so the summon would be possible if
  // both copies could serve at once.
  board.Place(me, LOCATION_MZONE, kCyberse);
  EXPECT_FALSE(board.CanSpecialSummon(link));
}

TEST(CodeTalker, TheSearcherFindsALevelFourCyberseOnlyWhenItWasOnTheField) {
  for (bool from_field : {false, true}) {
    SCOPED_TRACE(from_field ? "from the field" : "from the hand");
    Board board;
    Card link = board.Place(me, LOCATION_EXTRA, kNegator);
    Card searcher = board.Place(me, from_field ? LOCATION_MZONE : LOCATION_HAND, kSearcher);
    Card cyberse = board.Place(me, LOCATION_MZONE, kCyberse);
    Card other = board.Place(me, LOCATION_MZONE, kEffect);
    // No level is given, so this monster has the default one, which the searcher accepts as Level
    // 4. The Level 3 Cyberse and the Code Talker Spell below are near misses that must not be
    // found.
    Card level4 = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_CYBERSE});
    board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_CYBERSE, .level = 3});
    board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_CODE_TALKER}});
    if (from_field) {
      // No choice follows the trigger, because this is the only card in the Deck that qualifies.
      board.SpecialSummon(link).Choose({cyberse, other, searcher}).Trigger(searcher).Resolve();
      EXPECT_TRUE(level4.IsLocation(LOCATION_HAND));
      EXPECT_TRUE(board.WasShown(level4, opponent));
    } else {
      // The Cynet trap is added only for this round. Offering then checks that it is the sole
      // candidate, although the Level 4 Cyberse lies in the same Deck: coming from the hand, the
      // searcher may not take the monster.
      Card cynet = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_CYNET}});
      board.SpecialSummon(link)
          .Choose({cyberse, other, searcher})
          .Trigger(searcher)
          .Offering({cynet})
          .Choose(cynet)
          .Resolve();
      EXPECT_TRUE(cynet.IsLocation(LOCATION_HAND));
    }
  }
}

TEST(CodeTalker, TheSearcherSearchesOncePerTurn) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kNegator);
  Card second = board.Place(me, LOCATION_EXTRA, kNegator);
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  Card copy = board.Place(me, LOCATION_MZONE, kSearcher);
  Card first = board.Place(me, LOCATION_MZONE, kEffect);
  Card other = board.Place(me, LOCATION_MZONE, kEffect);
  // Two traps are needed. With one, the first search would empty the Deck of targets and the
  // second searcher would stay silent for that reason instead of the turn limit.
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_CYNET}});
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_CYNET}});
  board.SpecialSummon(link)
      .Choose({searcher, first, other})
      .Trigger(searcher)
      .ChooseAny()
      .Resolve();
  // Two fresh monsters replace the spent ones, so that the second copy can be used as material in
  // the same turn.
  Card third = board.Place(me, LOCATION_MZONE, kEffect);
  Card fourth = board.Place(me, LOCATION_MZONE, kEffect);
  board.SpecialSummon(second).Choose({copy, third, fourth}).NeverOffering(copy).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));
  // Exactly one card was added, although two searchers went to the Graveyard for Code Talkers.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

TEST(CodeTalker, TheSearcherAnswersOnlyACodeTalkersLinkSummon) {
  Board board;
  // A Link Monster without the set code, summoned with two materials from the field. The Deck does
  // hold a Cynet trap, so the searcher's silence is due to what was summoned and not to an empty
  // search.
  Card other = board.Place(me, LOCATION_EXTRA, {.type = TYPE_LINK | TYPE_EFFECT, .level = 2});
  Link::AddProcedure(other, {.min = 2, .max = 2});
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  Card cyberse = board.Place(me, LOCATION_MZONE, kCyberse);
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_CYNET}});
  board.SpecialSummon(other).Choose({searcher, cyberse}).NeverOffering(searcher).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(CodeTalker, TheSenderMayAddItsMonsterOnlyWhenItWasOnTheField) {
  for (bool from_field : {false, true}) {
    SCOPED_TRACE(from_field ? "from the field" : "from the hand");
    Board board;
    Card link = board.Place(me, LOCATION_EXTRA, kNegator);
    Card sender = board.Place(me, from_field ? LOCATION_MZONE : LOCATION_HAND, kSender);
    Card cyberse = board.Place(me, LOCATION_MZONE, kCyberse);
    Card other = board.Place(me, LOCATION_MZONE, kEffect);
    // The two Cyberse monsters mark the limit on ATK: 1200 is accepted and 1300 is not. The third
    // monster is weak enough but is no Cyberse. One candidate remains, so no card choice appears
    // in the scripts below.
    Card fetched =
        board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_CYBERSE, .attack = 1200});
    board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_CYBERSE, .attack = 1300});
    board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .attack = 100});
    if (from_field) {
      // Only a sender that came from the field asks where the card should go; option 0 adds it to
      // the hand.
      board.SpecialSummon(link)
          .Choose({cyberse, other, sender})
          .Trigger(sender)
          .Option(0)
          .Resolve();
      EXPECT_TRUE(fetched.IsLocation(LOCATION_HAND));
    } else {
      // From the hand there is no such question, and the monster goes straight to the Graveyard.
      board.SpecialSummon(link).Choose({cyberse, other, sender}).Trigger(sender).Resolve();
      EXPECT_TRUE(fetched.IsLocation(LOCATION_GRAVE));
    }
  }
}

// Under rules where its trigger goes with it, the sender moves on from the Graveyard before its
// trigger's window, which makes it forget that it was on the field; its condition knew. It is
// banished, or used once more as material, now for a Ritual Summon, which is no Code Talker's.
TEST(CodeTalker, TheSenderThatMovedOnBeforeItsWindowStillMayAddWhatItFetches) {
  for (bool as_material : {false, true}) {
    SCOPED_TRACE(as_material);
    Board board({.mode = DUEL_MODE_MR4});
    // This Link Monster gets the set code directly and has no Link procedure, because the quick
    // effect below performs its summon step by step.
    Card link = board.Place(
        me, LOCATION_EXTRA,
        {.type = TYPE_LINK | TYPE_EFFECT, .setcodes = {SET_CODE_TALKER}, .race = RACE_CYBERSE});
    Card ritual = board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL | TYPE_EFFECT});
    Card sender = board.Place(me, LOCATION_MZONE, kSender);
    Card cyberse = board.Place(me, LOCATION_MZONE, kCyberse);
    Card fetched =
        board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_CYBERSE, .attack = 1200});
    // Does by hand what a Link Summon does: it records the materials, sends them with the material
    // and Link reasons, then summons with the Link type. The sender's condition depends on these
    // marks, so a plain send and a plain summon would not do.
    Card summon = board.PlaceQuick(me, TYPE_SPELL, {.operation = [=](const Call&) {
                                     Group materials = Group(sender) + cyberse;
                                     link.SetMaterial(materials);
                                     Duel::SendtoGrave(
                                         materials, REASON_EFFECT | REASON_MATERIAL | REASON_LINK);
                                     Duel::SpecialSummon(link, me, {.type = SUMMON_TYPE_LINK});
                                   }});
    // The order of the chain matters. Links resolve last to first, so the answering quick effect
    // sends the sender to the Graveyard and summons the Link Monster, and only then does this
    // first link move the sender on. Its trigger gets its window after both.
    board
        .Do(me,
            [=](const Call&) {
              if (!as_material) {
                Duel::Remove(sender, POS_FACEUP, REASON_EFFECT);
                return;
              }
              ritual.SetMaterial(Group(sender));
              // The sender is taken from the Graveyard as Ritual material. This gives it a newer
              // reason and a newer summon than the Link Summon, which the trigger must not confuse
              // with its own.
              Duel::Remove(sender, POS_FACEUP, REASON_EFFECT | REASON_MATERIAL | REASON_RITUAL);
              Duel::SpecialSummon(ritual, me,
                                  {.type = SUMMON_TYPE_RITUAL, .ignore_conditions = true});
            })
        .Respond(summon)
        .Trigger(sender)
        .Option(0)
        .Resolve();
    // These check the setup. Had the sender not been banished, or the Ritual Monster not been
    // summoned in its round, the last expectation would prove nothing about a sender that moved
    // on.
    ASSERT_TRUE(sender.IsLocation(LOCATION_REMOVED) && link.IsLocation(LOCATION_MZONE));
    ASSERT_EQ(ritual.IsLocation(LOCATION_MZONE), as_material);
    // Option 0 was open and put the monster in the hand, so the trigger still treated the sender
    // as one that came from the field.
    EXPECT_TRUE(fetched.IsLocation(LOCATION_HAND));
  }
}

TEST(CodeTalker, TheSendersSearchIsOncePerTurn) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kNegator);
  Card second = board.Place(me, LOCATION_EXTRA, kNegator);
  Card sender = board.Place(me, LOCATION_MZONE, kSender);
  Card copy = board.Place(me, LOCATION_MZONE, kSender);
  Card first = board.Place(me, LOCATION_MZONE, kCyberse);
  Card other = board.Place(me, LOCATION_MZONE, kCyberse);
  Card third = board.Place(me, LOCATION_MZONE, kCyberse);
  // Two candidates with 0 ATK, so that one is left in the Deck when the second copy goes to the
  // Graveyard.
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_CYBERSE, .attack = 0});
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_CYBERSE, .attack = 0});
  // ChooseAny picks one of the two candidates, and option 1 declines adding it to the hand.
  board.SpecialSummon(link)
      .Choose({sender, first, other})
      .Trigger(sender)
      .ChooseAny()
      .Option(1)
      .Resolve();
  // The first Link Monster is itself spent as a material here, along with the copy and the
  // remaining Cyberse.
  board.SpecialSummon(second).Choose({copy, third, link}).NeverOffering(copy).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));
}

// ---- The Link Monsters

TEST(CodeTalker, TheNegatorSilencesAMonsterUntilTheEndOfTheTurn) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kNegator);
  // A second legal target. It must stay untouched now, and it shows below that the next activation
  // is refused by the turn limit and not for want of a target.
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER);
  board.Activate(link).Choose(quick).Resolve();
  EXPECT_TRUE(quick.IsDisabled());
  EXPECT_FALSE(theirs.IsDisabled());
  EXPECT_FALSE(board.CanActivate(link));  // once per turn
  board.EndTurn().Resolve();
  EXPECT_FALSE(quick.IsDisabled());
}

TEST(CodeTalker, TheNegatorLeavesATargetThatIsAlreadyNegated) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kNegator);
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER);
  Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // The trap is chained to the Link Monster's effect and so resolves first. When the Link
  // Monster's own effect resolves, the target has been negated already.
  Activation(trap)
      .SetOperation([quick](const Call& call) { step::NegateMonster(call.Handler(), quick); })
      .Register();
  board.Activate(link).Choose(quick).Respond(trap).Resolve();
  // One disabling effect, the trap's. A second would mean that the Link Monster had negated the
  // monster again.
  EXPECT_EQ(quick.GetCardEffect(EFFECT_DISABLE).size(), 1u);
}

TEST(CodeTalker, TheNegatorDoublesItsBaseAttackByTributingAMonsterItPointsTo) {
  Board board;
  // Zones matter here: from sequence 1 the Link Monster points to sequence 2 but not to 4, so only
  // the first of the two monsters may be tributed.
  Card link = board.Place(me, LOCATION_MZONE, kNegator, {.sequence = 1});
  Card pointed = board.Place(me, LOCATION_MZONE, {}, {.sequence = 2});
  Card apart = board.Place(me, LOCATION_MZONE, {}, {.sequence = 4});
  board.Affect(link, EFFECT_UPDATE_ATTACK, 500);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 4000});
  board.Attack(link, theirs).Respond(link).Offering({pointed}).Choose(pointed).Resolve();
  EXPECT_TRUE(pointed.IsLocation(LOCATION_GRAVE) && apart.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  // Its base ATK is 2300, so doubling gives 4600 and the battle deals 4600 - 4000 = 600. The 500
  // gained from elsewhere is not part of the result: adding it would make the damage 1100, and
  // doubling it as well 1600.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 600);
  // After the battle the doubling is gone and the other bonus counts again: 2300 + 500.
  EXPECT_EQ(link.GetAttack(), 2800);
  // A second battle in the turn finds the doubling used up.
  board.Affect(link, EFFECT_EXTRA_ATTACK, 1);
  board.Place(me, LOCATION_MZONE, {}, {.sequence = 0});
  Card next = board.Place(opponent, LOCATION_MZONE, {.attack = 4000});
  board.Attack(link, next).NeverOffering(link).Resolve();
}

// Banished and returned by the opponent's watcher at the start of damage calculation: a new card,
// the Link monster battles nothing, and is not offered to double its ATK.
TEST(CodeTalker, TheNegatorThatCameBackANewCardDoublesNothing) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kNegator, {.sequence = 1});
  board.Place(me, LOCATION_MZONE, {}, {.sequence = 2});
  // The watcher acts at the start of damage calculation, ahead of the point at which the doubling
  // would be offered.
  DuelWatcher(board.Place(opponent, LOCATION_SZONE), EVENT_PRE_DAMAGE_CALCULATE)
      .SetOperation([&](const Call&) { BanishAndReturn(link); })
      .RegisterFor(opponent);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 4000});
  board.Attack(link, theirs).NeverOffering(link).Resolve();
  // It is back on the field, so the missing offer is not explained by its absence.
  EXPECT_TRUE(link.IsLocation(LOCATION_MZONE));
}

TEST(CodeTalker, TheSwitcherGainsForEachMonsterItPointsTo) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kSwitcher, {.sequence = 1});
  EXPECT_EQ(link.GetAttack(), 2300);
  board.Place(me, LOCATION_MZONE, {}, {.sequence = 0});
  board.Place(me, LOCATION_MZONE, {}, {.sequence = 2});
  board.Place(me, LOCATION_MZONE, {}, {.sequence = 4});
  // Of the three monsters only those at sequences 0 and 2 are pointed to: 2300 + 2 * 500 = 3300.
  // Counting the one at 4 as well would give 3800.
  EXPECT_EQ(link.GetAttack(), 3300);
}

TEST(CodeTalker, TheSwitcherNegatesAndDestroysWhatTargetsYourCardsAsOftenAsItCanTribute) {
  Board board({.turn_player = opponent});
  Card link = board.Place(me, LOCATION_MZONE, kSwitcher, {.sequence = 1});
  Card left = board.Place(me, LOCATION_MZONE, {}, {.sequence = 0});
  Card right = board.Place(me, LOCATION_MZONE, {}, {.sequence = 2});
  // At sequence 4 the victim is not pointed to, so it cannot be tributed by mistake; left and
  // right are the two possible costs.
  Card victim = board.Place(me, LOCATION_MZONE, {}, {.sequence = 4});
  Card trap = TrapAt(board, opponent, victim);
  Card again = TrapAt(board, opponent, victim);
  board.Activate(trap).Respond(link).Choose(left).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE) && left.IsLocation(LOCATION_GRAVE));
  // The tribute costs the Link Monster part of its own bonus: one monster is still pointed to, so
  // it has 2300 + 500.
  EXPECT_EQ(link.GetAttack(), 2300 + 500);
  // A second use in the same turn, with no choice this time because right is the only tribute
  // left.
  board.Activate(again).Respond(link).Resolve();
  EXPECT_TRUE(again.IsLocation(LOCATION_GRAVE) && right.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(victim.IsLocation(LOCATION_MZONE));
}

TEST(CodeTalker, TheSwitcherIgnoresWhatDoesNotTargetYourCards) {
  // Each row breaks one condition of the negation and keeps the others, so a wrong offer points to
  // the condition that was missed.
  struct Case {
    const char* what;
    bool mine_activates, targets, mine_targeted;
  };
  for (auto [what, mine_activates, targets, mine_targeted] :
       {Case{"your own activation", true, true, true},
        {"one that does not target", false, false, true},
        {"one that targets the opponent's card", false, true, false}}) {
    SCOPED_TRACE(what);
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, kSwitcher, {.sequence = 1});
    // A tribute is ready in every row, which rules out the cost as the reason for the silence.
    board.Place(me, LOCATION_MZONE, {}, {.sequence = 2});
    Player user = mine_activates ? me : opponent;
    Card victim = board.Place(mine_targeted ? me : opponent, LOCATION_MZONE);
    Card source = TrapAt(board, user, targets ? victim : Card());
    board.Activate(source).NeverOffering(link).Resolve();
  }
}

TEST(CodeTalker, TheSwitcherPointingToNothingCannotNegate) {
  Board board({.turn_player = opponent});
  Card link = board.Place(me, LOCATION_MZONE, kSwitcher, {.sequence = 1});
  // This monster is the trap's target, so the negation has cause to answer, but at sequence 4 it
  // is not pointed to and cannot pay for it.
  Card mine = board.Place(me, LOCATION_MZONE, {}, {.sequence = 4});
  board.Activate(TrapAt(board, opponent, mine)).NeverOffering(link).Resolve();
}

// ---- The Cynet trap

TEST(CodeTalker, TheTrapAnswersYourLinkSummonByDestroyingAndDrawing) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kCynet);
  Card copy = board.Place(me, LOCATION_SZONE, kCynet);
  Card link = board.Place(me, LOCATION_EXTRA, kNegator);
  Group materials = board.Fill(me, LOCATION_MZONE, 3, kEffect);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  // Gains its controller 100 Life Points when something is targeted, which makes targeting visible
  // as 8100 further down. It lies on the field and so is a possible target as well.
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The offer covers both sides of the field, the new Link Monster and the second copy included,
  // but not the activated trap itself. The inspection runs before anything resolves, while the
  // declared draw can still be read from the chain.
  board.SpecialSummon(link)
      .Choose(materials)
      .Respond(trap)
      .Offering({copy, link, theirs, watcher})
      .Choose(theirs)
      .Inspect([] {
        std::optional<OperationInfo> draw = Duel::GetOperationInfo(1, CATEGORY_DRAW);
        // An assertion and not an expectation, because the next line reads through the optional.
        ASSERT_TRUE(draw.has_value());
        EXPECT_EQ(std::tuple(draw->player, draw->param), std::tuple(me, 1));
      })
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "it targets";
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  // My hand was empty, so this single card is the draw.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  // One of this name per turn.
  Card second = board.Place(me, LOCATION_EXTRA, kNegator);
  Group more = board.Fill(me, LOCATION_MZONE, 3, kEffect);
  board.SpecialSummon(second).Choose(more).NeverOffering(copy).Resolve();
}

TEST(CodeTalker, TheTrapDrawsNothingWhenItsTargetIsGone) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kCynet);
  Card link = board.Place(me, LOCATION_EXTRA, kNegator);
  Group materials = board.Fill(me, LOCATION_MZONE, 3, kEffect);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  // The target returns to the opponent's hand while the trap waits to resolve. That does not touch
  // my hand, so a count of 0 there means that the draw depends on the destruction.
  board.SpecialSummon(link)
      .Choose(materials)
      .Respond(trap)
      .Choose(theirs)
      .Meanwhile([&] { Duel::SendtoHand(theirs, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

// The Link Monster I summoned goes to the Graveyard by its own trigger's cost, and is banished from
// there by the cost of the opponent's trigger, before the trap could answer: I still summoned it,
// and the trap still destroys and draws.
TEST(CodeTalker, TheTrapAnswersMyLinkMonsterThatMovedOnFirst) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kCynet);
  Card link = board.Place(me, LOCATION_EXTRA, kNegator);
  Group materials = board.Fill(me, LOCATION_MZONE, 3, kEffect);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  board.MovesItselfOn(link, EVENT_SPSUMMON_SUCCESS, Cost::SelfToGrave);
  Card payer = board.Place(opponent, LOCATION_MZONE);
  OptionalTrigger(payer, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetCost([link](const Call& call) {
        // The probe allows this cost only once the Link Monster is in the Graveyard, which ties it
        // to the first trigger's cost and fixes the order of the two in the chain.
        if (call.IsProbe()) return link.IsLocation(LOCATION_GRAVE) && link.IsAbleToRemoveAsCost();
        Duel::Remove(link, POS_FACEUP, REASON_COST);
        return true;
      })
      .Register();
  board.SpecialSummon(link)
      .Choose(materials)
      .Trigger(link)
      .Trigger(payer)
      .Respond(trap)
      .Choose(theirs)
      .Resolve();
  // Confirms that the Link Monster really was banished, two moves away from where it was summoned,
  // before the results are judged.
  ASSERT_TRUE(link.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

TEST(CodeTalker, TheTrapIgnoresTheOpponentsLinkSummon) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kCynet);
  Card link = board.Place(opponent, LOCATION_EXTRA, kNegator);
  // The summon uses the same monster and the same kind of materials as those the trap answers
  // above. Only the player who summons differs.
  Group materials = board.Fill(opponent, LOCATION_MZONE, 3, kEffect);
  board.SpecialSummon(link).Choose(materials).NeverOffering(trap).Resolve();
}

}  // namespace

// What the hand cards fetch from the Deck is declared for no player, whoever uses them: here their
// user is the opponent.
TEST(CodeTalker, WhatTheHandCardsFetchIsDeclaredForNoPlayer) {
  for (bool from_field : {false, true}) {
    SCOPED_TRACE(from_field ? "the sender from the field" : "the sender from the hand");
    // With the opponent as the user, a declaration that named the user would differ from the
    // expected PLAYER_0.
    Board board({.turn_player = opponent});
    Card link = board.Place(opponent, LOCATION_EXTRA, kNegator);
    Card sender = board.Place(opponent, from_field ? LOCATION_MZONE : LOCATION_HAND, kSender);
    Card cyberse = board.Place(opponent, LOCATION_MZONE, kCyberse);
    Card other = board.Place(opponent, LOCATION_MZONE, kEffect);
    board.Place(opponent, LOCATION_DECK,
                {.type = TYPE_EFFECT, .race = RACE_CYBERSE, .attack = 1200});
    // The script is kept in a variable because its next steps depend on the round. Nothing is
    // final until Resolve() is called on it below.
    Play play = board.SpecialSummon(link).Choose({cyberse, other, sender}).Trigger(sender);
    (void)play.Inspect([from_field] {
      // From the hand there is one outcome, so sending to the Graveyard is declared outright. From
      // the field the player decides only on resolution, so both outcomes are declared as merely
      // possible.
      if (!from_field) {
        ExpectDeclaredFrom(0, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK);
        return;
      }
      for (Category category : {CATEGORY_TOGRAVE, CATEGORY_TOHAND}) {
        ExpectPossiblyDeclaredFrom(0, category, 1, PLAYER_0, LOCATION_DECK);
      }
    });
    // The question of where the card goes exists only for a sender that came from the field, so
    // only that script may answer it.
    if (from_field) (void)play.Option(0);
    play.Resolve();
  }
  {
    SCOPED_TRACE("the searcher");
    Board board({.turn_player = opponent});
    Card link = board.Place(opponent, LOCATION_EXTRA, kNegator);
    Card searcher = board.Place(opponent, LOCATION_MZONE, kSearcher);
    Card cyberse = board.Place(opponent, LOCATION_MZONE, kCyberse);
    Card other = board.Place(opponent, LOCATION_MZONE, kEffect);
    board.Place(opponent, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_CYBERSE});
    board.SpecialSummon(link)
        .Choose({cyberse, other, searcher})
        .Trigger(searcher)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
}
