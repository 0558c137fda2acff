# Stands in for the system's opener: writes how many arguments it was given
# after the record file's name, then each one in brackets on its own line.
record="$1"
shift
{
    echo "$#"
    for argument in "$@"; do printf '[%s]\n' "$argument"; done
} > "$record"
